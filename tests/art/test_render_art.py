"""Runs the art build step on small sheets."""

import json
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools/art/render_art.py"
DOT = '<svg id="dot" x="50" width="20" height="10" data-slice="1 2 3 4" data-pivot="0.5 0"><use href="#mark"/></svg>'
WIDE = '<svg id="wide" width="600" height="4"><rect width="9" height="4"/></svg>'


class RenderArtTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.source, self.out, self.cache = (Path(folder.name) / name for name in ("source", "out", "cache"))
        self.source.mkdir()
        self.paint_mark("red")
        self.write("a.svg", DOT + WIDE)

    def write(self, name, body):
        (self.source / name).write_text(f'<svg xmlns="http://www.w3.org/2000/svg">{body}</svg>')

    def paint_mark(self, colour):
        self.write(
            "common.svg",
            f'<defs><linearGradient id="ink"><stop stop-color="{colour}"/></linearGradient>'
            '<rect id="mark" width="9" height="9" fill="url(#ink)"/></defs>',
        )

    def render(self, expected_status=0):
        arguments = ["--source", self.source, "--out", self.out, "--cache", self.cache]
        result = subprocess.run([sys.executable, TOOL, *arguments], capture_output=True, text=True)
        self.assertEqual(result.returncode, expected_status, result.stderr)
        return result.stderr

    def test_writes_every_scale_and_the_index(self):
        self.render()
        index = json.loads((self.out / "sprites.json").read_text())
        self.assertEqual(
            index["dot"], {"width": 20, "height": 10, "slice": [1, 2, 3, 4], "pivot": [0.5, 0], "scales": [50, 100, 200]}
        )
        for name, size in {"dot@50": (10, 5), "dot@200": (40, 20), "wide@150": (900, 6)}.items():
            self.assertEqual(struct.unpack(">II", (self.out / f"{name}.png").read_bytes()[16:24]), size)

    def test_an_edited_definition_redraws_only_its_users(self):
        self.render()
        before, cached = (self.out / "dot@100.png").read_bytes(), set(self.cache.iterdir())
        self.paint_mark("blue")
        self.render()
        self.assertNotEqual((self.out / "dot@100.png").read_bytes(), before)
        self.assertEqual(len(set(self.cache.iterdir()) - cached), 3)

    def test_the_output_follows_the_sheets(self):
        self.render()
        (self.out / "dot@50.png").unlink()
        self.render()
        self.assertTrue((self.out / "dot@50.png").exists())
        self.write("a.svg", DOT)
        self.render()
        self.assertEqual(list(self.out.glob("wide*")), [])

    def test_a_faulty_sheet_is_named(self):
        cases = [
            (DOT, "'dot' is also in"),
            ('<svg id="b" width="4" height="4"><use href="#lost"/></svg>', "'#lost' is not defined"),
            ('<svg id="../b" width="4" height="4"/>', "its id must be"),
            ('<svg id="b" width="4" height="4" data-slice="1 2"/>', "'data-slice' needs 4"),
            ("<g>", "mismatched tag"),
        ]
        for body, message in cases:
            with self.subTest(message):
                self.write("b.svg", body)
                error = self.render(expected_status=1)
                self.assertIn("b.svg", error)
                self.assertIn(message, error)


if __name__ == "__main__":
    unittest.main()
