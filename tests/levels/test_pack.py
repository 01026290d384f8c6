"""The level packer, from the text of a level to its description."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "levels"))

from level import pack_level
from level_text import LevelError

SCORE = "type: score\nmoves: 9\ncolours: 4\nstars: 1 2 3\n"
DROP = SCORE.replace("score", "drop") + "ingredients: 1\n"


class PackTest(unittest.TestCase):
    def test_every_layer_has_its_field_of_a_centred_cell_code(self):
        grids = "board colours jelly covers spawners\n- G 2 m d"
        self.assertEqual(pack_level(SCORE + grids, 0)["playField"][4][4], 0x20F230C1)
        self.assertEqual(pack_level(SCORE + "protocol: 1.0\n" + grids, 0)["playField"][4][4], 0x02F230C1)

    def test_columns_are_fed_and_drained_except_at_portal_ends(self):
        level = pack_level(DROP + "board portals\no.o ..a\no.o ...\no.o A..", 0)
        places = [[code >> 20 for code in row[3:6]] for row in level["playField"][3:6]]
        self.assertEqual(places, [[1, 0, 0], [0, 0, 0], [0, 0, 2]])
        self.assertEqual(level["portals"], [[[3, 5, 13], [5, 3, 13]]])

    def test_a_block_has_one_main_tile_with_the_script(self):
        level = pack_level(SCORE + "block A: right, wait 2, up 2 left 1, yoyo\nboard blocks\noo. AA.", 0)
        motion = [{"t": "m", "v1": 1, "v2": 0}, {"t": "s", "v1": 2}, {"t": "m", "v1": -1, "v2": -2}]
        self.assertEqual(
            level["movingTiles"],
            [
                {"id": 0, "x": 3, "y": 4, "motion": motion, "yoyo": True},
                {"id": 1, "x": 4, "y": 4, "parent": 0, "motion": None},
            ],
        )

    def test_the_version_follows_the_content_and_not_the_comments(self):
        def version(text):
            return pack_level(SCORE + text, 0)["version"]

        self.assertEqual(version("board\nooo"), version("# an idea\nboard\nooo"))
        self.assertNotEqual(version("board\nooo"), version("board\noRo"))

    def test_mistakes_are_named(self):
        cases = [
            ("board\noo?", "'?' is no mark"),
            ("board\nooo\noo", "is not 3 by 2"),
            ("board jelly\no.o .1.", "has no tile"),
            ("board jely\nooo .1.", "'jely' means nothing"),
            ("board portals\nooo A..", "a portal is"),
            ("board blocks\nooo A..", "'block A' is missing"),
            ("moves: 3\nboard\nooo", "given twice"),
            ("tutorial: jelly\nstep: swap text\nboard\nooo", "the grid 'step1'"),
        ]
        for text, message in cases:
            with self.subTest(text), self.assertRaises(LevelError) as raised:
                pack_level(SCORE + text, 0)
            self.assertIn(message, str(raised.exception))


if __name__ == "__main__":
    unittest.main()
