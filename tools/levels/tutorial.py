"""Packs the tutorial of a level."""

from level_text import LevelError, look_up, number
from vocabulary import TOKEN_TYPES, TUTORIALS


def pack_tutorial(text):
    """Gives the "tutorial" block of the level's short record, or None."""
    name = text.setting("tutorial")
    if name is None:
        return None
    steps = [_step(text, index, line) for index, line in enumerate(text.settings("step"), start=1)]
    if not steps:
        raise LevelError("a tutorial needs a 'step'")
    return {"id": look_up(TUTORIALS, name, "tutorial"), "steps": steps}


def _step(text, index, line):
    if len(line.split()) < 2:
        raise LevelError(f"'{line}' should read 'KIND TEXT-ID [OPTIONS]'")
    kind, text_id, *rest = line.split()
    options = dict(option.partition("=")[::2] for option in rest)
    step = {"desriptionInd": text_id, "showSkipBtn": options.pop("skip", None) is not None}

    if kind == "swap":
        step |= _fixed_move(text, f"step{index}")
    elif kind == "find":
        step["tokenCount"] = number(options.pop("tiles", "3"))
        step["withElementsToClear"] = options.pop("jelly", None) is not None
        if "with" in options:
            step["specToken"] = [look_up(TOKEN_TYPES, name, "piece") for name in options.pop("with").split(",")]
    elif kind != "button":
        raise LevelError(f"'{kind}' is no kind of step; choose from: button swap find")

    for option in options:
        raise LevelError(f"'{option}' is no option of a '{kind}' step")
    return step


def _fixed_move(text, name):
    grid = text.grid(name) or {}
    pair = sorted((mark, cell) for cell, mark in grid.items() if mark != "*")
    if [mark for mark, _ in pair] not in (["A", "B"], ["A"]):
        raise LevelError(f"the grid '{name}' needs one A, at most one B, and * for the other lit cells")
    return {
        "tokensToIlluminate": [{"x": x, "y": y} for x, y in grid],
        "swapedPair": [{"x": x, "y": y} for _, (x, y) in pair],
    }
