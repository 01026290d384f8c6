"""Fitting a level's limit and thresholds to the plays of the autoplayer."""

import sys
import unittest
from argparse import Namespace
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "levels"))

from fit import Plays, fit, spaced, stars_apart

WON = 0
NOT_ENOUGH_SCORE = 2
OUT_OF_MOVES = 2552
BOMB_EXPLODED = 4513
CLEAR = 3
SCORE = 1


def goal_plays(moves_to_goal, played_limit=30, score=90000):
    """Plays of a jelly level with a generous limit, each meeting its goal at the given move or, at None, never."""
    level = {"type": CLEAR, "moveLimit": played_limit, "scoreNeeded": [10000, 50000, 80000]}
    results = [
        {"result": OUT_OF_MOVES, "moves": played_limit, "score": 5000}
        if moves is None
        else {"result": WON, "moves": moves, "score": score}
        for moves in moves_to_goal
    ]
    return Plays(results, level)


class FitTest(unittest.TestCase):
    def test_a_shorter_limit_loses_the_late_goals_and_the_score_of_the_moves_it_takes(self):
        plays = goal_plays([10, 25, None])
        self.assertEqual(plays.outcomes(30, 0), [90000, 90000, None])
        self.assertEqual(plays.outcomes(20, 0), [60000, None, None])
        self.assertEqual(plays.outcomes(20, 70000), [None, None, None])
        self.assertEqual(plays.win_rate(25, 0), 200 / 3)

    def test_a_score_level_is_won_by_its_score_unless_a_bomb_ends_it(self):
        level = {"type": SCORE, "moveLimit": 20, "scoreNeeded": [1000, 2000, 3000]}
        results = [
            {"result": OUT_OF_MOVES, "moves": 20, "score": 4000},
            {"result": BOMB_EXPLODED, "moves": 12, "score": 9000},
            {"result": OUT_OF_MOVES, "moves": 20, "score": 1500},
        ]
        self.assertEqual(Plays(results, level).outcomes(20, 2000), [4000, None, None])

    def test_random_swaps_that_win_too_often_take_moves_away(self):
        greedy = goal_plays([8] * 10)
        # Half of the first ten meet the goal at move 12, too often for a short run; the last ten at move 14.
        random = goal_plays([12] * 5 + [20] * 5 + [14] * 10)
        args = Namespace(win=None, random=40)
        moves, stars = fit({"type": CLEAR, "moveLimit": 16, "scoreNeeded": [10000, 50000, 80000]}, greedy, random, args)
        self.assertEqual(moves, 11)
        self.assertEqual(greedy.win_rate(moves, stars[0]), 100)
        self.assertTrue(stars[0] < stars[1] < stars[2])

    def test_stars_that_would_hide_each_other_are_moved_apart(self):
        cases = [
            ([10000, 20000, 40000], [10000, 20000, 40000]),
            # The second moves between the others.
            ([33000, 35000, 51000], [33000, 42000, 51000]),
            # No room between the first and the third: the third rises.
            ([34000, 38000, 51000], [34000, 43000, 52000]),
        ]
        for given, expected in cases:
            with self.subTest(given):
                stars = spaced(*given)
                self.assertEqual(stars, expected)
                self.assertGreaterEqual(min(stars_apart(*stars[:2], stars[2]), stars_apart(*stars[1:], stars[2])), 40)

if __name__ == "__main__":
    unittest.main()
