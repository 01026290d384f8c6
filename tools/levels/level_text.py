"""Splits a level file into its "key: value" settings and its character grids."""

from collections import defaultdict

from vocabulary import NOTHING, SIZE


class LevelError(Exception):
    """A mistake in a level file, worded for the person who edits it."""


class LevelText:
    """Hands each setting and grid out once, so that whatever is left over is a misspelling."""

    def __init__(self, text):
        self._settings = defaultdict(list)
        self._grids = defaultdict(list)
        self._shape = None

        table = []
        for line in [*text.splitlines(), ""]:
            line = line.split("#")[0].strip()
            if line and ":" not in line:
                table.append(line.split())
                continue
            if table:
                self._add_table(table[0], table[1:])
                table = []
            if line:
                key, value = line.split(":", 1)
                self._settings[key.strip()].append(value.strip())

    def _add_table(self, names, rows):
        if not rows or any(len(row) != len(names) for row in rows):
            raise LevelError(f"every row under '{' '.join(names)}' needs {len(names)} grid(s), side by side")
        for column, name in enumerate(names):
            self._add_grid(name, [row[column] for row in rows])

    def _add_grid(self, name, rows):
        self._shape = self._shape or (len(rows[0]), len(rows))
        width, height = self._shape
        if width > SIZE or height > SIZE:
            raise LevelError(f"the grid '{name}' is larger than {SIZE} by {SIZE}")
        if len(rows) != height or any(len(row) != width for row in rows):
            raise LevelError(f"the grid '{name}' is not {width} by {height}, as the first one is")
        left, top = (SIZE - width) // 2, (SIZE - height) // 2
        self._grids[name].append(
            {(left + x, top + y): mark for y, row in enumerate(rows) for x, mark in enumerate(row) if mark != NOTHING}
        )

    def settings(self, key):
        """The values of a key that may be repeated."""
        return self._settings.pop(key, [])

    def setting(self, key, default=None):
        return _single(self.settings(key), key, default)

    def required(self, key):
        value = self.setting(key)
        if value is None:
            raise LevelError(f"'{key}' is missing")
        return value

    def grids(self, name):
        """The grids of a layer that may be repeated, each as {(x, y): character} on the centred 9 by 9 board."""
        return self._grids.pop(name, [])

    def grid(self, name):
        return _single(self.grids(name), name, None)

    def check_all_used(self):
        for name in [*self._settings, *self._grids]:
            raise LevelError(f"'{name}' means nothing in this level")


def _single(values, name, default):
    if len(values) > 1:
        raise LevelError(f"'{name}' is given twice")
    return values[0] if values else default


def look_up(table, word, what):
    if word not in table:
        raise LevelError(f"'{word}' is no {what}; choose from: {' '.join(table)}")
    return table[word]


def number(word):
    try:
        return int(word)
    except ValueError:
        raise LevelError(f"'{word}' is not a whole number") from None


def numbers(text):
    return [number(word) for word in text.split()]


def words(text, count, form):
    found = text.split()
    if len(found) != count:
        raise LevelError(f"'{text.strip()}' should read '{form}'")
    return found
