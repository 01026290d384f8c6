#pragma once

#include "dev/autoplay/BoardView.h"

namespace Autoplay {

/// What a player expects a swap to do before anything falls: the lines, and the special pieces that they set off.
class Forecast {
public:
    Forecast(const BoardView& before, const Swap& swap);

    bool isHit(Point cell) const { return isOnBoard(cell.x, cell.y) && _hit[cell.y][cell.x]; }
    /// Whether the piece that stands there after the swap is removed.
    bool isCleared(Point cell) const;

    /// After the swap, before any removal.
    BoardView board;
    std::vector<SuperTokenData> madeSpecials;
    /// Hits whose cells cannot be told beforehand, but which go for jelly and blockers first.
    int shots = 0;
    /// Further pieces that will probably go, somewhere.
    int strays = 0;

private:
    void playLines(const CombinationList& lines);
    void playMerge(const Swap& swap);
    void rollMaker(Point from, Point direction, int partnerType);
    void hit(Point cell, bool pokesNeighbors = false);
    void fire(Point cell);
    void sweep(Point from, bool alongRow);
    void blast(Point centre, int radius);
    void hitColor(int color);

    Grid<bool> _hit{};
};

} // namespace Autoplay
