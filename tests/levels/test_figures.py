"""The campaign's aims, judged from the plays of the autoplayer."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "levels"))

from figures import misses, random_misses

WON = 0
OUT_OF_MOVES = 2552


def plays(lid, won, lost, stars=3):
    """Plays of one level: the first `won` of them won, the first of those with `stars`, the others with one."""
    return [
        {
            "lid": lid,
            "seed": seed,
            "result": WON if seed <= won else OUT_OF_MOVES,
            "stars": (stars if seed == 1 else 1) if seed <= won else 0,
            "problem": None,
        }
        for seed in range(1, won + lost + 1)
    ]


class FiguresTest(unittest.TestCase):
    def test_each_missed_aim_is_named(self):
        cases = [
            (misses, plays(0, 8, 2), ["level 1 is won less than 90 % of the time"]),
            (misses, plays(5, 1, 9), ["level 6 is won less than 15 % of the time"]),
            (misses, plays(5, 5, 5, stars=2), ["level 6 never gives its third star"]),
            (misses, plays(0, 9, 1) + plays(5, 2, 8), []),
            (random_misses, plays(5, 6, 4), ["level 6 is won by random swaps more than 50 % of the time"]),
            (random_misses, plays(4, 8, 2), ["level 5 is won by random swaps less than 90 % of the time"]),
            (random_misses, plays(4, 9, 1) + plays(5, 5, 5), []),
        ]
        for judge, its_plays, missed in cases:
            with self.subTest(missed):
                self.assertEqual(list(judge(its_plays)), missed)

    def test_a_problem_is_a_miss_whatever_the_policy(self):
        broken = plays(5, 1, 1)
        broken[1]["problem"] = "the board came back without a move"
        for judge in (misses, random_misses):
            self.assertIn("level 6, seed 2: the board came back without a move", list(judge(broken)))


if __name__ == "__main__":
    unittest.main()
