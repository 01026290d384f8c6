"""What the words and characters of a level file stand for. docs/levels.md explains them."""

SIZE = 9
NOTHING = "."

LEVEL_TYPES = {"timed": 0, "score": 1, "drop": 2, "clear": 3, "order": 4}

# In the order in which the colours enter the game.
COLOURS = {"R": 1, "Y": 2, "G": 3, "B": 4, "V": 5, "O": 6}

CANDY = 1
PIECES = {
    "_": 0,
    "o": CANDY,
    "X": 2,
    "L": 3,
    "T": 4,
    "1": 5,
    "2": 6,
    "3": 7,
    "4": 8,
    "5": 9,
    "-": 12,
    "|": 13,
    "@": 14,
    "F": 15,
    "S": 16,
    "E": 17,
    "W": 18,
    "C": 19,
    "i": 20,
    "j": 21,
    **dict.fromkeys(COLOURS, CANDY),
}

JELLY = {"1": 1, "2": 2}
COVERS = {"x": 1, "m": 2}

STANDARD_SPAWNER = 1
EXIT = 2
SPAWNERS = {
    "v": STANDARD_SPAWNER,
    "i": 4,
    "l": 5,
    "t": 6,
    "a": 8,
    "b": 9,
    "c": 11,
    "d": 15,
    "o": 19,
    "L": 20,
    "T": 21,
    "C": 22,
}
EXITS = {"x": EXIT}

LEGENDS = {"board": PIECES, "colours": COLOURS, "jelly": JELLY, "covers": COVERS, "spawners": SPAWNERS, "exits": EXITS}

# The third number of a portal's end that makes the game draw it.
DRAWN_PORTAL = 13

ORDER_ITEMS = {
    "red": 1,
    "blue": 2,
    "yellow": 3,
    "orange": 4,
    "violet": 5,
    "green": 6,
    "foiled": 7,
    "striped": 8,
    "colourBomb": 9,
    "striped+striped": 10,
    "striped+foiled": 11,
    "striped+colourBomb": 12,
    "colourBomb+colourBomb": 13,
    "foiled+colourBomb": 14,
    "foiled+foiled": 15,
}

SPAWNED_PIECES = ("extraTime", "ingredient", "blockerRemover", "stripedMaker", "licorice", "timeBomb")

DIRECTIONS = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}

TUTORIALS = {
    "firstMatch": 0,
    "striped": 1,
    "foiled": 2,
    "colourBomb": 3,
    "multiStriped": 4,
    "STRIPE_WRAPPED": 5,
    "TOKEN_REMOVER": 6,
    "EXTRA_MOVES5": 7,
    "LADY_BUG": 8,
    "FRUIT_WHEEL": 9,
    "FRUIT_BOMB": 10,
    "FREE_SWITCH": 11,
    "EXTRA_TIME": 12,
    "BOMB_COOLER": 13,
    "jelly": 14,
    "ingredients": 16,
    "order": 17,
    "blocker": 18,
}

# Piece types that a searched tutorial move can be asked to contain.
TOKEN_TYPES = {
    "candy": 0,
    "striped": 1,
    "foiled": 2,
    "colourBomb": 3,
    "extraTime": 5,
    "timeBomb": 6,
    "ingredient": 10,
    "blockerRemover": 11,
    "stripedMaker": 12,
}
