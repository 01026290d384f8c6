"""Turns the text of a level file into the description that the game server sends."""

import json
import re
import zlib

from board import pack_board
from level_text import LevelError, LevelText, look_up, number, numbers, words
from tutorial import pack_tutorial
from vocabulary import LEVEL_TYPES, ORDER_ITEMS, SIZE, SPAWNED_PIECES

LEVELS_PER_EPISODE = 15


def pack_level(source, lid):
    """Gives the level's description. Its "tutorial" key, if any, belongs in the level's short record."""
    text = LevelText(source)
    kind = text.required("type")
    level = {
        "lid": lid,
        "episode": lid // LEVELS_PER_EPISODE,
        "type": look_up(LEVEL_TYPES, kind, "level type"),
        "protocol": _json(text.setting("protocol", "1.1")),
        "moveLimit": -1 if kind == "timed" else number(text.required("moves")),
        "timeLimit": number(text.required("seconds")) if kind == "timed" else 0,
        "numberOfColours": number(text.required("colours")),
        "scoreNeeded": _thresholds(text.required("stars")),
    }
    if not 4 <= level["numberOfColours"] <= 6:
        raise LevelError("a level has 4 to 6 colours")

    if kind == "order":
        level["itemsToOrder"] = [_order_item(item) for item in text.required("order").split(",")]
    if kind == "drop":
        level["ingredients"] = numbers(text.required("ingredients"))
        level["numIngredientsOnScreen"] = number(text.setting("on screen", "1"))
    if turns := text.setting("bomb turns"):
        level["timeBombExplosionTurns"] = number(turns)
    if seed := text.setting("seed"):
        level["s"] = _seeds(seed, level["numberOfColours"])
    for rule in text.settings("spawn"):
        level |= _spawn_rule(rule)

    level |= pack_board(text, kind == "drop", level["protocol"])
    if tutorial := pack_tutorial(text):
        level["tutorial"] = tutorial
    for line in text.settings("raw"):
        key, _, value = line.partition(" ")
        level[key] = _json(value)
    text.check_all_used()

    # Any change of what is served, and no change of a comment, makes installed games fetch the level again.
    level["version"] = zlib.crc32(json.dumps(level, sort_keys=True).encode()) & 0x7FFFFFFF
    return level


def _json(value):
    try:
        return json.loads(value)
    except ValueError:
        raise LevelError(f"'{value}' is not a JSON value") from None


def _thresholds(value):
    scores = numbers(value)
    if len(scores) != 3 or not 0 < scores[0] < scores[1] < scores[2]:
        raise LevelError("'stars' needs three ascending scores")
    return scores


def _order_item(item):
    amount, name = words(item, 2, "AMOUNT ITEM")
    return {"amount": number(amount), "itemType": look_up(ORDER_ITEMS, name, "order item")}


def _spawn_rule(rule):
    # "every" is never left out: the offline store drops a maximum that has no rate beside it.
    match = re.fullmatch(r"(\w+) every (\d+)(?: keep (\d+))?", rule)
    if not match or match[1] not in SPAWNED_PIECES:
        raise LevelError(f"'{rule}' should read 'PIECE every N [keep N]', with one of: {' '.join(SPAWNED_PIECES)}")
    name, rate, keep = match.groups()
    return {f"{name}Spawn": int(rate), f"{name}Max": int(keep) if keep else -1}


def _seeds(seed, colours):
    def row(name):
        return [zlib.crc32(f"{seed} {name} {colour}".encode()) // 7 % colours for colour in range(colours)]

    return [row("all"), [row(y) for y in range(SIZE)]]
