#pragma once

#include "board/moves/MovesVariant.h"

/// Lists the swaps that would remove something. It works on a snapshot and never touches a piece.
class MovesFinder {
public:
    explicit MovesFinder(PlayField& playField);

    /// Searches the live board.
    void CheckMoves();
    void CheckMoves(const TileDataMatrix& tileDataMatrix);
    void ClearMoves() { _moves.clear(); }
    /// The moves of the last search, in the order found.
    const std::vector<Move>& moves() const { return _moves; }

    /// Whether a reshuffle of the board last searched is worth starting.
    bool CheckAvailabelMix() const;
    bool CheckAvailableMixSimpleCombinationContein(const SolidToken& token) const;

    /// [the piece that moves, the piece it changes places with], or empty when no swap makes the move.
    Move GetSwapedPairFromMoveSet(const Move& tokens, int tokenCount);
    /// Searches afresh for a move of `tokenCount` cells. It holds pieces of the types `specTokens`, which then come
    /// first, and with `withElementsToRemove` it clears a target.
    std::optional<Move> GetMovesContein(int tokenCount, const std::vector<int>& specTokens, bool withElementsToRemove);

private:
    void CheckMoveForTileData(const TileData& tileData);
    void CheckForMerge(Move checkingMove);
    bool clearsTarget(const Move& move);
    /// As many of the move's pieces of the given types as there are types, taken type by type in the move's order,
    /// and then the rest; none when the move has fewer.
    std::optional<Move> withSpecialsFirst(Move move, const std::vector<int>& types) const;

    PlayField& _playField;
    std::vector<MovesVariant> _moveVariants;
    TileDataMatrix _tileDataMatrix{};
    std::vector<Move> _moves;
};
