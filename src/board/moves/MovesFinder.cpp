/*
 * Searches a snapshot of the board for possible moves and answers questions about them. CheckMoves
 * stores the snapshot, runs each pattern on each cell and lets CheckForMerge weed out small or
 * equal repeats before they reach _moves. The pair lookup and the mix test read the stored
 * snapshot too, so CheckMoves must have run since the board last changed; GetMovesContein sees to
 * that itself.
 */
#include "board/moves/MovesFinder.h"

#include "board/PlayField.h"
#include "pieces/tokens/SolidToken.h"

#include <algorithm>

namespace {

constexpr std::size_t SMALL_MOVE_SIZE = 3;
constexpr int MIN_PLAIN_PIECES_TO_MIX = 7;

// Counts pairs of equal cells; as long as neither move lists a cell twice, this is the size of
// their overlap.
std::size_t countCommonCells(const Move& a, const Move& b) {
    std::size_t count = 0;
    for (const TileData& first : a)
        for (const TileData& second : b)
            count += first.cell() == second.cell();
    return count;
}

} // namespace

MovesFinder::MovesFinder(PlayField& playField)
    : _playField(playField), _moveVariants{
                                 {playField, {2, 0}, {{1, 0}}},          // X.X
                                 {playField, {0, 2}, {{0, 1}}},          // the same in a column
                                 {playField, {1, 0}, {{2, 0}, {-1, 0}}}, // XX. and .XX
                                 {playField, {0, 1}, {{0, 2}}},          // a pair in a column, the gap below
                                 {playField, {0, 1}, {{0, -1}}},         // and above
                             } {}

void MovesFinder::CheckMoves() {
    CheckMoves(_playField.RebuildTileData());
}

void MovesFinder::CheckMoves(const TileDataMatrix& tileDataMatrix) {
    // Earlier results must go first, since CheckForMerge compares each candidate with whatever
    // _moves holds.
    ClearMoves();
    _tileDataMatrix = tileDataMatrix;
    for (const auto& row : _tileDataMatrix)
        for (const TileData& tile : row)
            CheckMoveForTileData(tile);
}

void MovesFinder::CheckMoveForTileData(const TileData& tileData) {
    for (MovesVariant& variant : _moveVariants)
        for (Move& candidate : variant.Check(tileData, _tileDataMatrix))
            CheckForMerge(std::move(candidate));
}

void MovesFinder::CheckForMerge(Move checkingMove) {
    bool repeats = false;
    for (auto known = _moves.begin(); known != _moves.end(); ++known) {
        const std::size_t common = countCommonCells(*known, checkingMove);
        const bool small = common <= SMALL_MOVE_SIZE;
        // A known move of up to three cells that lies wholly inside a larger candidate is dropped.
        // The erase invalidates the iterator, so the loop must end here.
        if (small && common == known->size() && common != checkingMove.size()) {
            // The larger move replaces the known one when another pattern finds it again.
            _moves.erase(known);
            return;
        }
        // A candidate wholly inside a known move is a repeat if it has at most three cells or both
        // have the same size: 3 inside 5 is dropped, while 4 inside 5 is kept.
        repeats |= common == checkingMove.size() && (small || common == known->size());
    }
    if (!repeats)
        _moves.push_back(std::move(checkingMove));
}

bool MovesFinder::CheckAvailabelMix() const {
    const std::vector<SolidToken*> colored = _playField.GetColoredTokens();
    const auto isPlain = [](const SolidToken* token) { return !isColoredSpecial(token->tokenType()); };
    // Specials do not count towards the minimum: six plain pieces and four specials still fail.
    if (std::count_if(colored.begin(), colored.end(), isPlain) < MIN_PLAIN_PIECES_TO_MIX)
        return false;
    // One piece is enough, but it must pass a pattern's mix test on the stored snapshot, and its
    // colour must have at least three pieces on the live board.
    return std::any_of(colored.begin(), colored.end(), [&](const SolidToken* token) {
        return CheckAvailableMixSimpleCombinationContein(*token) &&
               _playField.GetTokensByColor(token->color()).size() > 2;
    });
}

bool MovesFinder::CheckAvailableMixSimpleCombinationContein(const SolidToken& token) const {
    const TileData tile = TileData::CreateFromToken(&token);
    return std::any_of(_moveVariants.begin(), _moveVariants.end(), [&](const MovesVariant& variant) {
        return variant.CheckAvailableMixMove(tile, _tileDataMatrix);
    });
}

Move MovesFinder::GetSwapedPairFromMoveSet(const Move& tokens, int tokenCount) {
    for (MovesVariant& variant : _moveVariants) {
        Move pair = variant.GetSwapedPairFromMoveSet(tokens, tokenCount, _tileDataMatrix);
        // The first pattern that yields a full pair wins, so the order of _moveVariants matters;
        // an empty move means that none did.
        if (pair.size() == 2)
            return pair;
    }
    return {};
}

std::optional<Move> MovesFinder::GetMovesContein(int tokenCount, const std::vector<int>& specTokens,
                                                 bool withElementsToRemove) {
    CheckMoves();
    for (const Move& move : _moves) {
        if (std::ssize(move) != tokenCount || (withElementsToRemove && !clearsTarget(move)))
            continue;
        if (specTokens.empty())
            return move;
        // A move without enough of the wanted specials is passed over, and the search goes on with
        // the next one.
        if (std::optional<Move> ordered = withSpecialsFirst(move, specTokens))
            return ordered;
    }
    return std::nullopt;
}

std::optional<Move> MovesFinder::withSpecialsFirst(Move move, const std::vector<int>& types) const {
    Move ordered;
    for (const int type : types) {
        for (auto tile = move.begin(); tile != move.end();) {
            const BasicToken* token = _playField.GetToken(tile->tileX, tile->tileY);
            if (!token || token->tokenType() != type) {
                ++tile;
                continue;
            }
            ordered.push_back(*tile);
            // A taken tile leaves the move, so it counts once: the types {1, 1} need two striped
            // pieces. The tiles left over are appended at the end, so the result keeps all cells.
            tile = move.erase(tile);
            if (ordered.size() == types.size()) {
                ordered.insert(ordered.end(), move.begin(), move.end());
                return ordered;
            }
        }
    }
    return std::nullopt;
}

bool MovesFinder::clearsTarget(const Move& move) {
    // The test below relies on the front of the pair being the piece that moves. If no pattern
    // yields a pair, the move counts as clearing nothing.
    const Move pair = GetSwapedPairFromMoveSet(move, static_cast<int>(move.size()));
    // The piece that moves leaves its cell, so the target under it stays.
    return !pair.empty() && std::any_of(move.begin(), move.end(), [&](const TileData& tile) {
        return tile.cell() != pair.front().cell() && _playField.GetElementToClear(tile.tileX, tile.tileY);
    });
}
