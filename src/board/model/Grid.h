#pragma once

#include <array>

/// Columns, and rows, of the board.
inline constexpr int BOARD_SIZE = 9;

/// One value for each cell of the board, indexed [y][x].
template <typename T>
using Grid = std::array<std::array<T, BOARD_SIZE>, BOARD_SIZE>;

constexpr bool isOnBoard(int x, int y) {
    return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE;
}
