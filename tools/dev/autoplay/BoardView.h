#pragma once

#include "board/matching/CombinationData.h"
#include "pieces/merges/TokenMergeResult.h"

class PlayField;

namespace Autoplay {

/// What a player sees of one cell.
struct CellView {
    bool hasTile = false;
    int type = TokenTypes::NONE;
    int color = TokensColors::NONE;
    bool covered = false;
    /// Of a striped candy.
    bool sweepsRow = false;
    int jellyLayers = 0;
    /// Of a time bomb.
    int turnsLeft = 0;

    bool isBlocker() const;
};

/// What a player sees of the board.
class BoardView {
public:
    explicit BoardView(const PlayField& board);

    /// Off the board, a cell without a tile.
    const CellView& operator[](Point cell) const;
    /// The pieces change places; the jelly stays.
    void swapPieces(Point a, Point b);
    std::vector<Point> cellsOfColor(int color) const;
    int commonestColor() const;

private:
    Grid<CellView> _cells{};
};

/// Every cell of the board, row by row.
const std::vector<Point>& allCells();

/// A swap that the game would accept.
struct Swap {
    Point from;
    Point to;
    int mergeType = MergeTypes::NONE;
    /// The lines that it makes, by their cells after the swap.
    CombinationList lines{};
};

/// Where the direction matters, a swap is listed both ways.
std::vector<Swap> findSwaps(PlayField& board);

} // namespace Autoplay
