#!/usr/bin/env python3
"""Reports the campaign's difficulty from the output of `match3-dev autoplay`, and fails when it misses its aims.

    match3-dev autoplay --levels 0-149 --seeds 40 | tools/levels/figures.py
    match3-dev autoplay --levels 0-149 --seeds 40 --policy random | tools/levels/figures.py --random
"""

import argparse
import json
import sys
from collections import defaultdict
from statistics import mean, median

sys.dont_write_bytecode = True

from level import LEVELS_PER_EPISODE
from pack import LEVEL_COUNT

WON = 0
OPENING_LEVELS = 5
# The opening levels are the lessons: random swaps win each of them at least this often.
OPENING_RANDOM_WIN_RATE = 90
# From the first level after the opening ones on, random swaps may win no level more often.
RANDOM_WIN_RATE = 50
LAST_EPISODE = LEVEL_COUNT // LEVELS_PER_EPISODE - 1


def wins(plays):
    return [play for play in plays if play["result"] == WON]


def win_rate(plays):
    return 100 * len(wins(plays)) / len(plays)


def third_star_rate(plays):
    return 100 * sum(play["stars"] == 3 for play in plays) / max(len(wins(plays)), 1)


def grouped(plays, key):
    groups = defaultdict(list)
    for play in plays:
        groups[key(play["lid"])].append(play)
    return dict(sorted(groups.items()))


def by_level(plays):
    return grouped(plays, lambda lid: lid)


def by_episode(plays):
    return grouped(plays, lambda lid: lid // LEVELS_PER_EPISODE)


def problems(plays):
    """The faults that the autoplayer's referee found, whatever the policy."""
    for play in plays:
        if play["problem"]:
            yield f"level {play['lid'] + 1}, seed {play['seed']}: {play['problem']}"


def misses(plays):
    """The aims that the plays miss. Levels that were not played are not judged."""
    yield from problems(plays)
    for lid, its_plays in by_level(plays).items():
        least = 90 if lid < OPENING_LEVELS else 15
        if win_rate(its_plays) < least:
            yield f"level {lid + 1} is won less than {least} % of the time"
        if third_star_rate(its_plays) == 0:
            yield f"level {lid + 1} never gives its third star"

    if len(by_level(plays)) == LEVEL_COUNT:
        rates = [win_rate(its_plays) for its_plays in by_episode(plays).values()]
        if rates[0] < 80:
            yield "the first episode is won less than 80 % of the time"
        if not 30 <= rates[LAST_EPISODE] <= 55:
            yield "the last episode is not won between 30 and 55 % of the time"
        if third_star_rate(plays) > 40:
            yield "more than 40 % of the wins have three stars"


def random_misses(plays):
    """The aims that plays of random swaps miss."""
    yield from problems(plays)
    for lid, its_plays in by_level(plays).items():
        if lid < OPENING_LEVELS and win_rate(its_plays) < OPENING_RANDOM_WIN_RATE:
            yield f"level {lid + 1} is won by random swaps less than {OPENING_RANDOM_WIN_RATE} % of the time"
        if lid >= OPENING_LEVELS and win_rate(its_plays) > RANDOM_WIN_RATE:
            yield f"level {lid + 1} is won by random swaps more than {RANDOM_WIN_RATE} % of the time"


def print_levels(plays):
    print("level   won  1 star  2 stars  3 stars  moves in a win  median score of a win")
    for lid, its_plays in by_level(plays).items():
        won = wins(its_plays)
        stars = [sum(play["stars"] == count for play in won) for count in (1, 2, 3)]
        moves = mean([play["moves"] for play in won] or [0])
        score = median([play["score"] for play in won] or [0])
        print(f"{lid + 1:5} {win_rate(its_plays):3.0f} % {stars[0]:7} {stars[1]:8} {stars[2]:8} {moves:15.1f} {score:22.0f}")


def print_episodes(plays):
    print("episode   won  each level, in %")
    for episode, its_plays in by_episode(plays).items():
        rates = " ".join(f"{win_rate(level):3.0f}" for level in by_level(its_plays).values())
        print(f"{episode + 1:7} {win_rate(its_plays):3.0f} %  {rates}")
    print(f"{len(plays)} plays; three stars in {third_star_rate(plays):.0f} % of the wins")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", action="store_true", help="also print a line for each level")
    parser.add_argument("--random", action="store_true", help="the plays are random swaps, with an aim of their own")
    args = parser.parse_args()

    plays = [json.loads(line) for line in sys.stdin if line.strip()]
    if not plays:
        sys.exit("no plays on standard input")
    if args.levels:
        print_levels(plays)
    print_episodes(plays)
    missed = list(random_misses(plays) if args.random else misses(plays))
    print("\n".join(missed) or "every aim is met")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
