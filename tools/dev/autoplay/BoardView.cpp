#include "dev/autoplay/BoardView.h"

#include "board/PlayField.h"
#include "board/moves/MovesVariant.h"
#include "pieces/merges/TokenMergeProcessor.h"
#include "pieces/obstacles/ElementToClear.h"
#include "pieces/tokens/ColoredTimeBomb.h"
#include "pieces/tokens/StripedCandy.h"

namespace Autoplay {
namespace {

CellView look(const PlayField& board, Point cell) {
    CellView view{.hasTile = board.hasTile(cell.x, cell.y)};
    if (const ElementToClear* jelly = board.GetElementToClear(cell.x, cell.y))
        view.jellyLayers = jelly->hp;
    if (const BasicToken* token = board.GetToken(cell.x, cell.y)) {
        view.type = token->tokenType();
        view.color = token->color();
        view.covered = token->blocked();
        if (view.type == TokenTypes::STRIPED_CANDY)
            view.sweepsRow = static_cast<const StripedCandy*>(token)->direction() == StripedCandyDirection::HORIZONTAL;
        if (view.type == TokenTypes::TIME_BOMB)
            view.turnsLeft = static_cast<const ColoredTimeBomb*>(token)->explosionTurns();
    }
    return view;
}

SolidToken* swappableAt(const PlayField& board, Point cell) {
    SolidToken* token = board.getSolidToken(cell.x, cell.y);
    return token && !token->blocked() ? token : nullptr;
}

CombinationList linesAfterSwap(ColorMatcher& matcher, TileDataMatrix matrix, Point a, Point b) {
    MovesVariant::swapTilesInTileDataMatrix(matrix, a.x, a.y, b.x, b.y);
    for (const Point cell : {a, b}) {
        TileData& tile = matrix[cell.y][cell.x];
        tile.tileX = cell.x;
        tile.tileY = cell.y;
        tile.justMoved = true;
    }
    matcher.CheckCombinations(matrix);
    return std::move(matcher.combinations);
}

} // namespace

bool CellView::isBlocker() const {
    return type == TokenTypes::IMMOVABLE_BLOCKER || type == TokenTypes::MOVABLE_BLOCKER ||
           type == TokenTypes::GROWING_IMMOVABLE_BLOCKER || type == TokenTypes::MULTI_IMMOVABLE_BLOCKER;
}

BoardView::BoardView(const PlayField& board) {
    for (const Point cell : allCells())
        _cells[cell.y][cell.x] = look(board, cell);
}

const CellView& BoardView::operator[](Point cell) const {
    static const CellView outside;
    return isOnBoard(cell.x, cell.y) ? _cells[cell.y][cell.x] : outside;
}

void BoardView::swapPieces(Point a, Point b) {
    std::swap(_cells[a.y][a.x], _cells[b.y][b.x]);
    std::swap(_cells[a.y][a.x].jellyLayers, _cells[b.y][b.x].jellyLayers);
}

std::vector<Point> BoardView::cellsOfColor(int color) const {
    std::vector<Point> cells = allCells();
    std::erase_if(cells, [&](Point cell) { return (*this)[cell].color != color; });
    return cells;
}

int BoardView::commonestColor() const {
    std::array<int, TokensColors::COUNT> counts{};
    for (const Point cell : allCells())
        if (const int color = (*this)[cell].color; color != TokensColors::NONE)
            ++counts[color];
    return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

const std::vector<Point>& allCells() {
    static const std::vector<Point> cells = [] {
        std::vector<Point> all;
        for (int i = 0; i < BOARD_SIZE * BOARD_SIZE; ++i)
            all.push_back({i % BOARD_SIZE, i / BOARD_SIZE});
        return all;
    }();
    return cells;
}

std::vector<Swap> findSwaps(PlayField& board) {
    const TileDataMatrix& matrix = board.RebuildTileData();
    ColorMatcher matcher;
    matcher.init(board);

    std::vector<Swap> swaps;
    for (const Point a : allCells()) {
        for (const Point b : {a + Point{1, 0}, a + Point{0, 1}}) {
            SolidToken* first = swappableAt(board, a);
            SolidToken* second = swappableAt(board, b);
            if (!first || !second)
                continue;
            Swap swap{.from = a, .to = b, .lines = linesAfterSwap(matcher, matrix, a, b)};
            if (const auto merge = TokenMergeProcessor::getMergeResult(*first, *second))
                swap.mergeType = merge->mergeType;
            const bool isSpecial = swap.mergeType != MergeTypes::NONE ||
                                   first->tokenType() == TokenTypes::STRIPED_MAKER ||
                                   second->tokenType() == TokenTypes::STRIPED_MAKER;
            if (isSpecial)
                swaps.push_back({b, a, swap.mergeType, swap.lines});
            if (isSpecial || !swap.lines.empty())
                swaps.push_back(std::move(swap));
        }
    }
    return swaps;
}

} // namespace Autoplay
