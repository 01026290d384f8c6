/*
 * Finds the moves of one two-piece pattern in a matrix of tile records, and later names the two
 * pieces to swap for a move already found. Check first pairs the source with its neighbours for
 * swaps that need no line, then addColorMoves looks for a third piece that can step into a gap.
 * Both addColorMoves and GetSwapedPairFromMoveSet rely on trySwap, which swaps two records, runs
 * the variant's own ColorMatcher and swaps back, so nothing else may read the matrix during a
 * trial. CheckAvailableMixMove only reads, and judges whether a reshuffle could fill the pattern.
 */
#include "board/moves/MovesVariant.h"

#include "pieces/merges/TokenMergeProcessor.h"
#include "platform/core/Log.h"

namespace {

// Null stands both for a cell off the board and for one without a tile, so callers can add offsets
// without checking the edges.
const TileData* pieceAt(const TileDataMatrix& matrix, Point cell) {
    const TileData* tile = MovesVariant::GetTileDataFromMatrix(matrix, cell.x, cell.y);
    return tile && tile->exists ? tile : nullptr;
}

bool canSwap(const TileData* tile) {
    return tile && tile->isSolid() && tile->coverBlocker <= 0;
}

bool isMaker(const TileData& tile) {
    return tile.tokenType() == TokenTypes::STRIPED_MAKER;
}

bool isBombOrMaker(const TileData& tile) {
    return tile.tokenType() == TokenTypes::COLOR_BOMB || isMaker(tile);
}

/// Every pair that the swap plays without a line: one that merges, and a maker with whatever it changes places with,
/// an ingredient or licorice too. A colour bomb merges with neither of those two.
bool makesSpecialPair(const TileData& source, const TileData& partner) {
    // A bomb beside a maker is found twice, once from each side; a bomb beside a striped candy
    // that it merges with is found only with the bomb as the source.
    const bool merges = TokenMergeProcessor::mergeTypeOf(source.tokenType(), partner.tokenType()).has_value();
    if (isBombOrMaker(source))
        return merges || isMaker(source) || isMaker(partner);
    // A bomb or a maker is found from its own side, with its partner as the mover.
    return !isBombOrMaker(partner) && merges;
}

/// The first of the move's cells that has another of them at `offset`.
const TileData* findPatternSource(const Move& move, Point offset) {
    for (const TileData& source : move) {
        for (const TileData& neighbor : move)
            if (neighbor.cell() - source.cell() == offset)
                return &source;
    }
    return nullptr;
}

} // namespace

bool isColoredSpecial(int tokenType) {
    return tokenType == TokenTypes::STRIPED_CANDY || tokenType == TokenTypes::FOILED_CANDY ||
           tokenType == TokenTypes::EXTRA_TIME_CANDY || tokenType == TokenTypes::TIME_BOMB ||
           tokenType == TokenTypes::BLOCKER_REMOVER;
}

MovesVariant::MovesVariant(PlayField& playField, TokenData neighborToken, std::vector<TokenData> swapedTokens)
    : _neighborToken(neighborToken), _swapedTokens(std::move(swapedTokens)) {
    _colorMatcher.init(playField);
}

std::vector<Move> MovesVariant::Check(const TileData& tileData, TileDataMatrix& tileDataMatrix) {
    std::vector<Move> moves;
    if (!tileData.exists)
        return moves;

    // Only the two pieces that change places must be free: a covered one still makes a line that a swap completes.
    if (canSwap(&tileData)) {
        // This step uses neither of the pattern's offsets, so variants with different patterns
        // report the same pairs for one source.
        for (const Point offset : NEIGHBOR_OFFSETS) {
            const TileData* partner = pieceAt(tileDataMatrix, tileData.cell() + offset);
            if (canSwap(partner) && makesSpecialPair(tileData, *partner))
                moves.push_back({*partner, tileData});
        }
    }
    addColorMoves(tileData, tileDataMatrix, moves);
    return moves;
}

void MovesVariant::addColorMoves(const TileData& source, TileDataMatrix& matrix, std::vector<Move>& moves) {
    const TileData* neighbor = pieceAt(matrix, source.cell() + _neighborToken);
    if (!source.isColored() || !neighbor || !neighbor->isSolid() || !neighbor->isColored() ||
        neighbor->color != source.color)
        return;

    for (const Point gapOffset : _swapedTokens) {
        const Point gap = source.cell() + gapOffset;
        if (!canSwap(pieceAt(matrix, gap)))
            continue;
        for (const Point offset : NEIGHBOR_OFFSETS) {
            const Point from = gap + offset;
            const TileData* mover = pieceAt(matrix, from);
            // With the second piece at {1, 0} and a gap at {2, 0}, a source at (2, 3) has its gap
            // at (4, 3). One step back from there is (3, 3), the second piece itself, and moving
            // it would break up the pattern; a piece of the colour at (4, 2) can fill the gap.
            if (!canSwap(mover) || mover->color != source.color || from == source.cell() || from == neighbor->cell())
                continue;
            Move move = trySwap(matrix, from, gap, source.color);
            if (move.empty())
                continue;
            // The swapped record still names the cell it came from, so `from` finds the mover
            // inside the line. It is taken out there and put at the front, where a Move keeps it;
            // `mover` points to the right record again because trySwap has restored the matrix.
            std::erase_if(move, [&](const TileData& tile) { return tile.cell() == from; });
            move.insert(move.begin(), *mover);
            // A short move is only logged; it still joins the list.
            if (move.size() < 3)
                Log::error("Что-то пошло не так, проверяй код {}", move.size());
            moves.push_back(std::move(move));
        }
    }
}

Move MovesVariant::trySwap(TileDataMatrix& matrix, Point from, Point to, int color) {
    swapTilesInTileDataMatrix(matrix, from.x, from.y, to.x, to.y);
    _colorMatcher.CheckCombinations(matrix);
    // The swap is its own inverse. It has to be undone here, because callers hold pointers into
    // the matrix and read them after the trial.
    swapTilesInTileDataMatrix(matrix, from.x, from.y, to.x, to.y);

    Move cells;
    for (const CombinationData& combination : _colorMatcher.combinations) {
        // The displaced piece may complete a line of its own colour in the same trial, hence the
        // colour test.
        if (!combination.tilesData.front() || combination.tilesData.front()->color != color)
            continue;
        for (const std::optional<TileData>& tile : combination.tilesData)
            if (tile)
                cells.push_back(*tile);
        break;
    }
    return cells;
}

bool MovesVariant::CheckAvailableMixMove(const TileData& token, const TileDataMatrix& tileDataMatrix) const {
    const auto coloredAt = [&](Point offset) {
        const TileData* tile = pieceAt(tileDataMatrix, token.cell() + offset);
        return tile && tile->isColored() ? tile : nullptr;
    };

    const TileData* neighbor = coloredAt(_neighborToken);
    // A covered second piece must already match the token's colour, while an uncovered one may
    // have any colour.
    if (!neighbor || (neighbor->coverBlocker != 0 && neighbor->color != token.color))
        return false;
    for (std::size_t i = 0; i < _swapedTokens.size(); ++i) {
        const TileData* gap = coloredAt(_swapedTokens[i]);
        // The i-th gap is tried only with the i-th neighbour offset, so the order of the gaps
        // given to the constructor matters, and there may be no more gaps than neighbour offsets.
        const TileData* fourth = coloredAt(_swapedTokens[i] + NEIGHBOR_OFFSETS[i]);
        if (gap && gap->coverBlocker == 0 && fourth && !isColoredSpecial(fourth->tokenType()))
            return true;
    }
    return false;
}

Move MovesVariant::GetSwapedPairFromMoveSet(const Move& tokens, int tokenCount, TileDataMatrix& tileDataMatrix) {
    // A move of two cells is a special pair, which already has the order of the result;
    // `tokenCount` plays no part.
    if (tokens.size() == 2)
        return tokens;
    const TileData* source = findPatternSource(tokens, _neighborToken);
    if (!source)
        return {};

    for (const Point gapOffset : _swapedTokens) {
        const Point gap = source->cell() + gapOffset;
        if (!canSwap(pieceAt(tileDataMatrix, gap)))
            continue;
        for (const Point offset : NEIGHBOR_OFFSETS) {
            for (const TileData& mover : tokens) {
                const Point from = mover.cell();
                if (from != gap + offset || from == source->cell() || from == source->cell() + _neighborToken ||
                    !canSwap(&mover))
                    continue;
                // The trial line must have exactly the wanted length: a swap that makes three
                // cells is passed over when the move has four. The matrix is restored by the time
                // the result is built, so the gap again holds the piece to be displaced.
                if (std::ssize(trySwap(tileDataMatrix, from, gap, source->color)) == tokenCount)
                    return {mover, tileDataMatrix[gap.y][gap.x]};
            }
        }
    }
    return {};
}

const TileData* MovesVariant::GetTileDataFromMatrix(const TileDataMatrix& matrix, int tileX, int tileY) {
    return isOnBoard(tileX, tileY) ? &matrix[tileY][tileX] : nullptr;
}

void MovesVariant::SetTileDataMatrixElementAt(TileDataMatrix& matrix, int tileX, int tileY, const TileData& tileData) {
    if (!isOnBoard(tileX, tileY))
        return;
    TileData& slot = matrix[tileY][tileX];
    slot = tileData;
    slot.matrixTileX = tileX;
    slot.matrixTileY = tileY;
}

void MovesVariant::swapTilesInTileDataMatrix(TileDataMatrix& matrix, int x1, int y1, int x2, int y2) {
    // Both ends are checked before anything is read or written, so a swap is done whole or not at
    // all.
    if (!isOnBoard(x1, y1) || !isOnBoard(x2, y2))
        return;
    // This must be a copy, since the next line overwrites the slot.
    const TileData first = matrix[y1][x1];
    SetTileDataMatrixElementAt(matrix, x1, y1, matrix[y2][x2]);
    SetTileDataMatrixElementAt(matrix, x2, y2, first);
}
