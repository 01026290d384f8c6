#!/usr/bin/env python3
"""Packs level files into the JSON that the game server sends. See docs/levels.md."""

import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from level import pack_level
from level_text import LevelError

LEVEL_COUNT = 150


def pack_file(path, lid):
    try:
        return pack_level(path.read_text(encoding="utf-8"), lid)
    except (LevelError, OSError) as error:
        sys.exit(f"{path}: {error}")


def level_id(path):
    """A file is named by the number on its map button; any other name is packed as the first level."""
    return max(int(path.stem) - 1, 0) if path.stem.isdigit() else 0


def pack_folder(folder):
    names = [f"{lid + 1:03}.level" for lid in range(LEVEL_COUNT)]
    for path in folder.glob("*.level"):
        if path.name not in names:
            sys.exit(f"{path}: level files are named {names[0]} to {names[-1]}")
    return [pack_file(folder / name, lid) for lid, name in enumerate(names)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="a level file, or the folder of the whole campaign")
    parser.add_argument("-o", "--output", type=Path, help="the file to write (default: standard output)")
    args = parser.parse_args()

    packed = pack_folder(args.source) if args.source.is_dir() else pack_file(args.source, level_id(args.source))
    text = json.dumps(packed, separators=(",", ":")) + "\n"
    if args.output:
        args.output.parent.mkdir(parents=True, exist_ok=True)
        args.output.write_text(text, encoding="utf-8")
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
