#include "dev/autoplay/Forecast.h"

#include "board/PlayField.h"

namespace Autoplay {
namespace {

constexpr int SHOTS_PER_REMOVER = 3;

} // namespace

Forecast::Forecast(const BoardView& before, const Swap& swap) : board(before) {
    board.swapPieces(swap.from, swap.to);
    if (swap.mergeType != MergeTypes::NONE)
        playMerge(swap);
    else if (before[swap.from].type == TokenTypes::STRIPED_MAKER)
        rollMaker(swap.to, swap.to - swap.from, before[swap.to].type);
    else if (swap.lines.empty())
        rollMaker(swap.from, swap.from - swap.to, before[swap.from].type);
    else
        playLines(swap.lines);
}

bool Forecast::isCleared(Point cell) const {
    const CellView& piece = board[cell];
    return isHit(cell) && piece.type != TokenTypes::NONE && piece.type != TokenTypes::DROP_DOWN_TARGET &&
           piece.type != TokenTypes::MULTI_IMMOVABLE_BLOCKER && !piece.covered;
}

void Forecast::playLines(const CombinationList& lines) {
    for (const CombinationData& line : lines) {
        for (const std::optional<TileData>& tile : line.tilesData)
            if (tile)
                hit(tile->cell(), true);
        if (line.superTokenData)
            madeSpecials.push_back(*line.superTokenData);
    }
}

void Forecast::playMerge(const Swap& swap) {
    // The two pieces are used up, and do not fire by themselves.
    _hit[swap.from.y][swap.from.x] = _hit[swap.to.y][swap.to.x] = true;
    const int color = std::max(board[swap.from].color, board[swap.to].color);

    switch (swap.mergeType) {
    case MergeTypes::CROSS:
        sweep(swap.to, true);
        sweep(swap.to, false);
        break;
    case MergeTypes::BIG_CROSS:
        for (const int offset : {-1, 0, 1}) {
            sweep(swap.to + Point{0, offset}, true);
            sweep(swap.to + Point{offset, 0}, false);
        }
        break;
    case MergeTypes::BIG_BOMB:
        blast(swap.from, 2);
        blast(swap.to, 2);
        strays += 20;
        break;
    case MergeTypes::MULTI_STRIPES:
        for (bool alongRow = false; const Point cell : board.cellsOfColor(color)) {
            hit(cell, true);
            sweep(cell, std::exchange(alongRow, !alongRow));
        }
        break;
    case MergeTypes::MULTI_BOMB:
        strays += 15;
        hitColor(color);
        break;
    case MergeTypes::COLOR_BOMB:
        hitColor(color);
        break;
    case MergeTypes::KILL_EM_ALL:
        for (const Point cell : allCells())
            hit(cell);
        break;
    default: // a blocker remover with another special piece
        shots += SHOTS_PER_REMOVER;
        strays += 20;
    }
}

void Forecast::rollMaker(Point from, Point direction, int partnerType) {
    _hit[from.y][from.x] = true;
    hit(from - direction, true);
    const bool isStrong = partnerType == TokenTypes::FOILED_CANDY || partnerType == TokenTypes::COLOR_BOMB ||
                          partnerType == TokenTypes::STRIPED_MAKER;
    Point cell = from;
    for (int steps = isStrong ? BOARD_SIZE : 3; steps > 0; --steps, cell = cell + direction) {
        if (board[cell].hasTile && !board[cell].isBlocker()) {
            hit(cell, true);
            sweep(cell, direction.x == 0);
        }
    }
}

void Forecast::hit(Point cell, bool pokesNeighbors) {
    if (!board[cell].hasTile || std::exchange(_hit[cell.y][cell.x], true) || board[cell].covered)
        return;
    for (const Point offset : NEIGHBOR_OFFSETS)
        if (pokesNeighbors && board[cell + offset].isBlocker())
            hit(cell + offset);
    fire(cell);
}

void Forecast::fire(Point cell) {
    switch (board[cell].type) {
    case TokenTypes::STRIPED_CANDY:
        sweep(cell, board[cell].sweepsRow);
        break;
    case TokenTypes::FOILED_CANDY:
        blast(cell, 1);
        strays += 6;
        break;
    case TokenTypes::COLOR_BOMB:
        hitColor(board.commonestColor());
        break;
    case TokenTypes::BLOCKER_REMOVER:
        shots += SHOTS_PER_REMOVER;
        break;
    case TokenTypes::STRIPED_MAKER:
        strays += 15;
        break;
    }
}

void Forecast::sweep(Point from, bool alongRow) {
    const Point step = alongRow ? Point{1, 0} : Point{0, 1};
    for (const Point direction : {step, Point{} - step}) {
        for (Point cell = from; isOnBoard(cell.x, cell.y); cell = cell + direction) {
            hit(cell);
            if (board[cell].type == TokenTypes::MOVABLE_BLOCKER)
                break;
        }
    }
}

void Forecast::blast(Point centre, int radius) {
    for (const Point cell : PlayField::GetTilesInsideCircle(centre.x, centre.y, static_cast<float>(radius)))
        hit(cell);
}

void Forecast::hitColor(int color) {
    for (const Point cell : board.cellsOfColor(color))
        hit(cell, true);
}

} // namespace Autoplay
