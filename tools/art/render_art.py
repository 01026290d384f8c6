#!/usr/bin/env python3
"""Renders the SVG sheets to one PNG for each sprite and scale, and lists them in sprites.json."""

import argparse
import base64
import hashlib
import json
import math
import os
import re
import subprocess
import sys
import uuid
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True  # A build must leave the source tree as it found it.

from sheets import SVG, ArtError, find_sheets, read_sprites

INDEX = "sprites.json"
STAMP = ".stamp"


def write_atomically(path, data):
    """Builds share the cache, so a file must appear whole or not at all."""
    temporary = path.with_name(f".{uuid.uuid4().hex}.tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


def write_if_changed(path, data):
    if not path.exists() or path.read_bytes() != data:
        write_atomically(path, data)


def rasterise(document, width, height, label):
    command = ["rsvg-convert", "--unlimited", f"--width={width}", f"--height={height}"]
    result = subprocess.run(command, input=document.encode(), capture_output=True)
    if result.returncode != 0:
        raise ArtError(f"{label}: {result.stderr.decode().strip()}")
    return result.stdout


def picture(sprite, scale, cache):
    """The sprite's PNG at `scale` percent, drawn only if the cache lacks it."""
    cached = cache / f"{hashlib.sha256(sprite.document.encode()).hexdigest()[:32]}@{scale}.png"
    if not cached.exists():
        width, height = (math.ceil(side * scale / 100) for side in (sprite.width, sprite.height))
        write_atomically(cached, rasterise(sprite.document, width, height, f"{sprite.sheet}: '{sprite.name}'"))
    return cached.read_bytes()


def in_parallel(function, items):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))


def fingerprint(source, out):
    """Changes with any sheet, with this tool, and when an output file comes or goes."""
    digest = hashlib.sha256()
    for path in find_sheets(source) + sorted(Path(__file__).parent.glob("*.py")):
        digest.update(path.name.encode() + path.read_bytes())
    digest.update(" ".join(sorted(name for name in os.listdir(out) if not name.startswith("."))).encode())
    return digest.hexdigest().encode()


def build(source, out, cache):
    out.mkdir(parents=True, exist_ok=True)
    stamp = out / STAMP
    if stamp.exists() and stamp.read_bytes() == fingerprint(source, out):
        return
    stamp.unlink(missing_ok=True)

    sprites = read_sprites(source)
    files = {out / f"{sprite.name}@{scale}.png": (sprite, scale) for sprite in sprites for scale in sprite.scales}
    in_parallel(lambda path: write_if_changed(path, picture(*files[path], cache)), files)
    for stale in set(out.glob("*@*.png")) - set(files):
        stale.unlink()

    fields = ("width", "height", "slice", "pivot", "scales")
    index = {sprite.name: {field: getattr(sprite, field) for field in fields} for sprite in sprites}
    write_if_changed(out / INDEX, json.dumps(index, sort_keys=True).encode())
    write_atomically(stamp, fingerprint(source, out))


def write_contact_sheet(source, cache, pattern, target):
    """One picture of the chosen sprites with their names, for judging them side by side."""
    page_width, largest, gap = 1600, 520, 12
    sprites = [
        sprite
        for sprite in read_sprites(source)
        if re.search(pattern, sprite.name) or re.search(pattern, str(sprite.sheet.relative_to(source)))
    ]
    cells = []
    x, y, row_height = gap, gap, 0
    for sprite, png in zip(sprites, in_parallel(lambda sprite: picture(sprite, 100, cache), sprites)):
        shrink = min(1, largest / max(sprite.width, sprite.height))
        width, height = sprite.width * shrink, sprite.height * shrink
        cell_width = max(width, 6 * len(sprite.name))
        if x + cell_width > page_width:
            x, y, row_height = gap, y + row_height + 2 * gap, 0
        data = base64.b64encode(png).decode()
        cells.append(
            f'<image x="{x}" y="{y}" width="{width}" height="{height}" href="data:image/png;base64,{data}"/>'
            f'<text x="{x}" y="{y + height + gap}">{sprite.name}</text>'
        )
        x, row_height = x + cell_width + gap, max(row_height, height)
    page_height = math.ceil(y + row_height + 2 * gap)
    page = (
        f'<svg xmlns="{SVG}" width="{page_width}" height="{page_height}" font-family="Andika" font-size="11" '
        f'fill="#fff"><rect width="100%" height="100%" fill="#5d4394"/>{"".join(cells)}</svg>'
    )
    target.write_bytes(rasterise(page, page_width, page_height, "contact sheet"))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True, help="folder of SVG sheets")
    parser.add_argument("--cache", type=Path, required=True, help="folder of drawn pictures; builds may share it")
    parser.add_argument("--out", type=Path, help="folder for the PNG files and sprites.json")
    parser.add_argument("--contact", type=Path, metavar="PNG", help="write a contact sheet")
    parser.add_argument("--only", default="", metavar="REGEX", help="sprites or sheets to put on the contact sheet")
    options = parser.parse_args()
    if not options.out and not options.contact:
        parser.error("give --out or --contact")
    if not options.source.is_dir():
        parser.error(f"{options.source} is not a folder")

    try:
        options.cache.mkdir(parents=True, exist_ok=True)
        if options.out:
            build(options.source, options.out, options.cache)
        if options.contact:
            write_contact_sheet(options.source, options.cache, options.only, options.contact)
    except (ArtError, OSError) as error:
        sys.exit(f"render_art: {error}")


if __name__ == "__main__":
    main()
