#pragma once

#include "board/matching/ColorMatcher.h"

/// A possible move. A swap of two special pieces is [partner, source]; a colour move is the piece that moves followed
/// by the other cells of the line that it completes.
using Move = std::vector<TileData>;

/// An offset between two cells.
using TokenData = Point;

/// One pattern of two pieces of a colour with a gap into which a third could move.
class MovesVariant {
public:
    /// Both offsets count from the source cell: to the second piece, and to each gap.
    MovesVariant(PlayField& playField, TokenData neighborToken, std::vector<TokenData> swapedTokens);

    /// The moves that start from `tileData`. Trial swaps are made in the matrix and undone.
    std::vector<Move> Check(const TileData& tileData, TileDataMatrix& tileDataMatrix);
    /// Whether the cells around `token` leave room for this pattern after a reshuffle.
    bool CheckAvailableMixMove(const TileData& token, const TileDataMatrix& tileDataMatrix) const;
    /// [the piece that moves, the piece it changes places with] for a move of `tokenCount` cells; empty when this
    /// pattern does not make the move.
    Move GetSwapedPairFromMoveSet(const Move& tokens, int tokenCount, TileDataMatrix& tileDataMatrix);

    static const TileData* GetTileDataFromMatrix(const TileDataMatrix& matrix, int tileX, int tileY);
    static void SetTileDataMatrixElementAt(TileDataMatrix& matrix, int tileX, int tileY, const TileData& tileData);
    /// The two records keep their own `tileX` and `tileY`, and so still name the cells they came from.
    static void swapTilesInTileDataMatrix(TileDataMatrix& matrix, int x1, int y1, int x2, int y2);

private:
    void addColorMoves(const TileData& source, TileDataMatrix& matrix, std::vector<Move>& moves);
    /// The cells of the first combination of `color` that the swap would make.
    Move trySwap(TileDataMatrix& matrix, Point from, Point to, int color);

    TokenData _neighborToken;
    std::vector<TokenData> _swapedTokens;
    ColorMatcher _colorMatcher;
};

/// Whether a reshuffle leaves a coloured piece of this type in its cell.
bool isColoredSpecial(int tokenType);
