#pragma once

#include "board/model/Grid.h"
#include "board/model/Point.h"

/// One value for each cell of the board, of the rows above it and of a safety margin around both, so that a look at
/// a neighbour needs no range check.
template <typename T>
class FieldMatrix {
public:
    static constexpr int MATRIX_SAFE_BORDER = 2;
    /// The rows above the board.
    static constexpr int M_SHIFT_Y = 45;
    static constexpr int MATRIX_WIDTH = BOARD_SIZE + 2 * MATRIX_SAFE_BORDER;
    static constexpr int MATRIX_HEIGHT = MATRIX_WIDTH + M_SHIFT_Y;

    T& operator[](Point cell) { return _cells[indexOf(cell)]; }
    const T& operator[](Point cell) const { return _cells[indexOf(cell)]; }

    /// Row by row from the top.
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

private:
    static int indexOf(Point cell) {
        return (cell.y + M_SHIFT_Y + MATRIX_SAFE_BORDER) * MATRIX_WIDTH + cell.x + MATRIX_SAFE_BORDER;
    }

    std::array<T, MATRIX_WIDTH * MATRIX_HEIGHT> _cells{};
};
