#!/usr/bin/env python3
"""Fits the limits and star thresholds of levels to the autoplayer, and tells how each would then play.

    tools/levels/fit.py content/levels/012.level                 # what it would set, and the figures
    tools/levels/fit.py content/levels/0[1-3]?.level --write     # ... and writes it into the files

Each level is played headless by the greedy player and by random swaps. A goal level is played with a generous move
limit, which tells at which move each play would meet the goal, so that one run judges every limit. With `--win` a
goal level's `moves` become the fewest at which the greedy player wins that often, and a score level's first threshold
the score that it reaches that often. Then a goal level loses moves, or a score level's first threshold rises, until
random swaps win at most `--random` percent of the time, in all plays and in the first half of them. The third
threshold goes where a quarter of the greedy wins reach it and the second where three quarters do; the first of a
goal level stays well below what meeting the goal scores.
"""

import argparse
import json
import math
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True

from level import pack_level
from level_text import LevelError
from pack import level_id

WON = 0
NOT_ENOUGH_SCORE = 2
GOAL_MET = (WON, NOT_ENOUGH_SCORE)
SCORE_TYPES = (0, 1)
# The ends of a score level that the score decides; a time bomb's ends it does not.
SCORED_ENDS = (WON, 25, 456, 2552)
# What each move left adds to the score when a goal level is won.
SCORE_FOR_A_MOVE_LEFT = 3000
FEWEST_MOVES = 15
# Third stars go where this share of the wins reach them, second stars where the other share does.
THIRD_STAR_SHARE = 0.25
SECOND_STAR_SHARE = 0.75
# A goal level's first threshold stays below this share of the lowest scores of a met goal.
FIRST_STAR_MARGIN = 0.6
# The score dial, as the game draws it: the stars sit on a circle of this radius, the thresholds spread over this share
# of it up to the third threshold and a fifth more, and `lint` wants neighbouring stars this far apart.
DIAL_RADIUS = 108
DIAL_SHARE = 0.42
STAR_SPACING = 40


def step(score):
    return 500 if score < 20000 else 1000 if score < 100000 else 5000


def rounded(score):
    return max(step(score), int(round(score / step(score))) * step(score))


def share_reaching(scores, share):
    """The highest score that at least `share` of the scores reach."""
    ordered = sorted(scores, reverse=True)
    return ordered[max(0, min(len(ordered) - 1, int(len(ordered) * share + 0.5) - 1))] if ordered else 0


def stars_apart(low, high, third):
    """How far apart the stars of two thresholds stand on the dial of a level with that third threshold."""
    return 2 * DIAL_RADIUS * math.sin(math.pi * DIAL_SHARE * (high - low) / (third + third // 5))


def spaced(first, second, third):
    """The thresholds with the second moved, as little as will do, to where no star hides another; the third rises
    when the first two leave no room between them."""
    while True:
        room = []
        candidate = rounded(first) + step(first)
        while candidate < third:
            if min(stars_apart(first, candidate, third), stars_apart(candidate, third, third)) >= STAR_SPACING:
                room.append(candidate)
            candidate += step(candidate)
        if room:
            return [first, min(room, key=lambda candidate: abs(candidate - second)), third]
        third = rounded(third) + step(third)


class Plays:
    """The plays of one level with one policy, as they would end under a given limit and first threshold."""

    def __init__(self, results, level):
        self.results = results
        self.level = level

    def outcomes(self, moves, first):
        """The final score of each play, or None for a lost one."""
        if self.level["type"] in SCORE_TYPES:
            return [
                play["score"] if play["result"] in SCORED_ENDS and play["score"] >= first else None
                for play in self.results
            ]
        played_limit = self.level["moveLimit"]
        outcomes = []
        for play in self.results:
            if play["result"] not in GOAL_MET or play["moves"] > moves:
                outcomes.append(None)
                continue
            score = play["score"] + SCORE_FOR_A_MOVE_LEFT * (moves - played_limit)
            outcomes.append(score if score >= first else None)
        return outcomes

    def win_rate(self, moves, first):
        return 100 * sum(score is not None for score in self.outcomes(moves, first)) / len(self.results)

    def highest_win_rate(self, moves, first):
        """The win rate of all plays or of the first half, whichever is higher, so that a shorter run agrees."""
        half = Plays(self.results[: len(self.results) // 2], self.level)
        return max(self.win_rate(moves, first), half.win_rate(moves, first))

    def goal_scores(self, moves):
        """What meeting the goal scores in each play that meets it."""
        return [score for score in self.outcomes(moves, 0) if score is not None]


def autoplay(dev, level, policy, seeds, jobs):
    with tempfile.NamedTemporaryFile("w", suffix=".json") as file:
        json.dump(level, file)
        file.flush()
        command = [dev, "autoplay", "--level-file", file.name, "--seeds", str(seeds), "--policy", policy]
        run = subprocess.run(command + ["--jobs", str(jobs)], capture_output=True, text=True)
    results = [json.loads(line) for line in run.stdout.splitlines() if line.strip()]
    if not results:
        sys.exit(f"{dev} played nothing: {run.stderr[-2000:]}")
    for play in results:
        if play["problem"]:
            print(f"  seed {play['seed']}: {play['problem']}")
    return results


def generous(level):
    """The level with room to meet its goal, and the limit that it was given."""
    if level["type"] in SCORE_TYPES:
        return level
    return level | {"moveLimit": 2 * level["moveLimit"] + 10}


def fit(level, greedy, random, args):
    moves, first, second, third = level["moveLimit"], *level["scoreNeeded"]
    if level["type"] in SCORE_TYPES:
        if args.win is not None:
            first = rounded(share_reaching([play["score"] for play in greedy.results], args.win / 100))
        while random.highest_win_rate(moves, first) > args.random:
            first = rounded(first) + step(first)
    else:
        if args.win is not None:
            counts = range(1, generous(level)["moveLimit"] + 1)
            moves = next((count for count in counts if greedy.win_rate(count, 0) >= args.win), moves)
        while moves > 1 and random.highest_win_rate(moves, 0) > args.random:
            moves -= 1
        first = min(first, rounded(FIRST_STAR_MARGIN * share_reaching(greedy.goal_scores(moves), 0.9)))
    wins = [score for score in greedy.outcomes(moves, first) if score is not None]
    if wins:
        third = max(rounded(share_reaching(wins, THIRD_STAR_SHARE)), first + 2000)
        second = min(max(rounded(share_reaching(wins, SECOND_STAR_SHARE)), first + 1000), third - 1000)
    return moves, spaced(first, second, third)


def write(path, level, moves, stars):
    text = path.read_text(encoding="utf-8")
    text = re.sub(r"(?m)^stars:.*$", "stars: " + " ".join(map(str, stars)), text, count=1)
    if level["type"] not in SCORE_TYPES:
        text = re.sub(r"(?m)^moves:.*$", f"moves: {moves}", text, count=1)
    path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="+", type=Path, help="level files")
    parser.add_argument("--dev", default="build/release/match3-dev", help="the development tool to play with")
    parser.add_argument("--seeds", type=int, default=40, help="plays of each level and policy")
    parser.add_argument("--jobs", type=int, default=4, help="plays at a time")
    parser.add_argument("--win", type=float, help="how often the greedy player should win, in %% (default: as now)")
    parser.add_argument("--random", type=float, default=40, help="how often random swaps may win at most, in %%")
    parser.add_argument("--write", action="store_true", help="write the fitted values into the files")
    args = parser.parse_args()

    print("level  moves  stars                     greedy  random  3 stars")
    for path in args.levels:
        try:
            level = pack_level(path.read_text(encoding="utf-8"), level_id(path))
        except (LevelError, OSError) as error:
            sys.exit(f"{path}: {error}")
        played = generous(level)
        greedy = Plays(autoplay(args.dev, played, "greedy", args.seeds, args.jobs), played)
        random = Plays(autoplay(args.dev, played, "random", args.seeds, args.jobs), played)
        moves, stars = fit(level, greedy, random, args)
        if level["type"] not in SCORE_TYPES and moves < FEWEST_MOVES:
            print(f"{path.stem}: {moves} moves are too few for a goal level; give it a bigger goal or a harder board")
        wins = [score for score in greedy.outcomes(moves, stars[0]) if score is not None]
        three = 100 * sum(score >= stars[2] for score in wins) / max(len(wins), 1)
        print(
            f"{path.stem:>5}  {moves if level['type'] not in SCORE_TYPES else '-':>5}  {' '.join(map(str, stars)):24}"
            f"  {greedy.win_rate(moves, stars[0]):4.0f} %  {random.win_rate(moves, stars[0]):4.0f} %  {three:5.0f} %"
        )
        if args.write:
            write(path, level, moves, stars)


if __name__ == "__main__":
    main()
