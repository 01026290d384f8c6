"""Packs a level's grids into cell codes, portal pairs and moving tiles."""

from level_text import LevelError, look_up, number, words
from vocabulary import COLOURS, DIRECTIONS, DRAWN_PORTAL, EXIT, LEGENDS, SIZE, STANDARD_SPAWNER

STATIC_TILE, MOVING_TILE = 1, 2


def pack_board(text, has_ingredients, protocol):
    """Gives the "playField", "portals" and "movingTiles" keys of a level description."""
    legends = _legends(text)
    board = text.grid("board")
    if not board:
        raise LevelError("the grid 'board' is missing")

    def on_tiles(name, grid):
        if not grid.keys() <= board.keys():
            raise LevelError(f"the grid '{name}' marks a cell that has no tile")
        return grid

    def decode(name, grid):
        return {cell: look_up(legends[name], mark, f"mark of '{name}'") for cell, mark in grid.items()}

    def layer(name, default):
        grid = text.grid(name)
        return default if grid is None else decode(name, on_tiles(name, grid))

    portals = [pair for grid in text.grids("portals") for pair in _portals(on_tiles("portals", grid))]
    blocks = on_tiles("blocks", text.grid("blocks") or {})
    fixed = [cell for cell in board if cell not in blocks]
    tops = _column_ends(fixed, min) - {way_out for _, way_out in portals}
    bottoms = _column_ends(fixed, max) - {way_in for way_in, _ in portals} if has_ingredients else set()

    pieces = decode("board", board)
    colours = {cell: COLOURS[mark] for cell, mark in board.items() if mark in COLOURS} | layer("colours", {})
    jelly = layer("jelly", {})
    covers = layer("covers", {})
    spawners = layer("spawners", dict.fromkeys(tops, STANDARD_SPAWNER))
    exits = layer("exits", dict.fromkeys(bottoms, EXIT))
    if spawners.keys() & exits.keys():
        raise LevelError("a cell cannot be both a spawner and an exit")
    places = spawners | exits

    cover_shift = 28 if protocol == 1.1 else 24
    if any(place >> (cover_shift - 20) for place in places.values()):
        raise LevelError(f"protocol {protocol} has no room for one of the spawners")

    def code(cell):
        if cell not in board:
            return 0
        return (
            (MOVING_TILE if cell in blocks else STATIC_TILE)
            | pieces[cell] << 4
            | colours.get(cell, 0) << 12
            | jelly.get(cell, 0) << 16
            | places.get(cell, 0) << 20
            | covers.get(cell, 0) << cover_shift
        )

    return {
        "playField": [[code((x, y)) for x in range(SIZE)] for y in range(SIZE)],
        "portals": [[[*end, DRAWN_PORTAL] for end in pair] for pair in portals],
        "movingTiles": _moving_tiles(text, blocks),
    }


def _legends(text):
    legends = {name: dict(legend) for name, legend in LEGENDS.items()}
    for line in text.settings("mark"):
        layer, mark, code = words(line, 3, "LAYER CHARACTER CODE")
        look_up(legends, layer, "layer of codes")[mark] = number(code)
    return legends


def _column_ends(cells, pick):
    return {pick(cell for cell in cells if cell[0] == column) for column, _ in cells}


def _portals(grid):
    ends = {mark: cell for cell, mark in grid.items()}
    if len(ends) != len(grid) or any(not mark.isalpha() or mark.swapcase() not in ends for mark in ends):
        raise LevelError("a portal is one capital letter (the way in) and the same small letter (the way out)")
    return [(ends[mark], ends[mark.lower()]) for mark in sorted(ends) if mark.isupper()]


def _moving_tiles(text, blocks):
    tiles = []
    for letter in sorted(set(blocks.values())):
        steps = [step.strip() for step in text.required(f"block {letter}").split(",")]
        yoyo = steps[-1] == "yoyo"
        motion = [_motion_step(step) for step in (steps[:-1] if yoyo else steps)]
        main = len(tiles)
        for x, y in (cell for cell, mark in blocks.items() if mark == letter):
            script = {"motion": motion, "yoyo": yoyo} if len(tiles) == main else {"parent": main, "motion": None}
            tiles.append({"id": len(tiles), "x": x, "y": y, **script})
    return tiles


def _motion_step(step):
    """One turn of a block, such as "left" or "right 2 down 1", or a rest, such as "wait 3"."""
    parts = step.split()
    if len(parts) == 1:
        parts.append("1")
    if not parts or len(parts) % 2:
        raise LevelError(f"'{step}' is no step of a block")
    if parts[0] == "wait":
        return {"t": "s", "v1": number(" ".join(parts[1:]))}
    x = y = 0
    for direction, cells in zip(parts[::2], parts[1::2]):
        dx, dy = look_up(DIRECTIONS, direction, "direction")
        x, y = x + dx * number(cells), y + dy * number(cells)
    return {"t": "m", "v1": x, "v2": y}
