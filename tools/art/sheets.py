"""Reads SVG sheets and cuts them into stand-alone sprites (the format is in assets/art/README.md)."""

import copy
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
COMMON_SHEET = "common.svg"
LARGE_SIDE = 512
REFERENCE = re.compile(r"""(?:href="|url\(\s*(?:'|&quot;|")?)#([\w.-]+)""")
SPRITE_NAME = re.compile(r"\w[\w.-]*", re.ASCII)
PLACEMENT = ("id", "x", "y", "data-slice", "data-pivot")

ET.register_namespace("", SVG)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")


class ArtError(Exception):
    """A fault in a sheet, worded for the person who edits it."""


@dataclass
class Sprite:
    name: str
    sheet: Path
    width: float
    height: float
    slice: list
    pivot: list
    document: str

    @property
    def scales(self):
        return [50, 100, 150 if max(self.width, self.height) > LARGE_SIDE else 200]


def find_sheets(source):
    return sorted(source.rglob("*.svg"))


def read_sprites(source):
    """Every sprite under `source`, in the order of the sheets."""
    common_path = source / COMMON_SHEET
    common = _Library(_parse(common_path)) if common_path.exists() else None
    sprites = {}
    for sheet in find_sheets(source):
        root = _parse(sheet)
        library = _Library(root, common)
        for element in root.findall(f"{{{SVG}}}svg"):
            sprite = _cut(element, root, sheet, library)
            if sprite.name in sprites:
                raise ArtError(f"{sheet}: sprite '{sprite.name}' is also in {sprites[sprite.name].sheet}")
            sprites[sprite.name] = sprite
    return list(sprites.values())


class _Library:
    """The definitions and styles that the sprites of one sheet may use."""

    def __init__(self, root, fallback=None):
        self.styles = fallback.styles if fallback else ""
        self.definitions = dict(fallback.definitions) if fallback else {}
        elements = root.findall(f"{{{SVG}}}style") + root.findall(f"{{{SVG}}}defs/*")
        for element in elements:
            text = _text(element)
            if element.tag == f"{{{SVG}}}style":
                self.styles += text
            else:
                self.definitions.update(dict.fromkeys(_ids(element), text))

    def needed_by(self, element):
        """Only what `element` reaches, so that editing a definition redraws just the sprites that use it."""
        own = _ids(element)
        needed = set()
        pending = [_text(element), self.styles]
        while pending:
            for name in set(REFERENCE.findall(pending.pop())) - own:
                if name not in self.definitions:
                    raise ValueError(f"'#{name}' is not defined")
                if self.definitions[name] not in needed:
                    needed.add(self.definitions[name])
                    pending.append(self.definitions[name])
        return self.styles + "".join(sorted(needed))


def _cut(element, root, sheet, library):
    name = element.get("id", "")
    try:
        if not SPRITE_NAME.fullmatch(name):
            raise ValueError("its id must be made of letters, digits, '_', '.' and '-'")
        (width,), (height,) = _numbers(element, "width", 1), _numbers(element, "height", 1)
        if min(width, height) <= 0:
            raise ValueError("its size must be above zero")
        borders = _numbers(element, "data-slice", 4, "0 0 0 0")
        pivot = _numbers(element, "data-pivot", 2, "0.5 0.5")
        drawing = copy.copy(element)
        drawing.attrib = {key: value for key, value in element.items() if key not in PLACEMENT}
        definitions = library.needed_by(drawing)
    except ValueError as error:
        raise ArtError(f"{sheet}: sprite '{name}': {error}") from error

    # The sheet's root hands down its presentation attributes, such as the font.
    frame = ET.Element(root.tag, {key: value for key, value in root.items() if key not in PLACEMENT})
    frame.attrib.update(
        width=str(width), height=str(height), viewBox=f"0 0 {width} {height}", preserveAspectRatio="none"
    )
    frame.extend([ET.fromstring(f'<defs xmlns="{SVG}">{definitions}</defs>'), drawing])
    drawing.tail = None
    return Sprite(name, sheet, width, height, borders, pivot, _text(frame))


def _numbers(element, attribute, count, default=""):
    values = [float(word) for word in element.get(attribute, default).split()]
    if len(values) != count:
        raise ValueError(f"'{attribute}' needs {count} number(s)")
    return [int(value) if value.is_integer() else value for value in values]


def _parse(sheet):
    try:
        return ET.parse(sheet).getroot()
    except ET.ParseError as error:
        raise ArtError(f"{sheet}: {error}") from error


def _ids(element):
    return {child.get("id") for child in element.iter() if child.get("id")}


def _text(element):
    return ET.tostring(element, encoding="unicode").strip()
