/*
 * Builds the record of one removal and works out its kind when the caller gives none. The pieces
 * are asked first; without an answer from them the tiles decide, as for a combination that carries
 * cells alone. A kind passed in stays as it is, and time bombs are then not counted.
 */
#include "board/matching/CombinationData.h"

#include "board/model/PlayFieldCodes.h"
#include "pieces/tokens/BasicToken.h"

namespace {

int typeByCount(std::size_t count) {
    const bool hasKind = count >= 3 && count <= 7;
    // Leans on the constants from `TRIPLE` to `SEPT` being consecutive: 3 gives 1 + 3 - 3 = 1,
    // `TRIPLE`, and 7 gives 5, `SEPT`.
    return hasKind ? CombinationTypes::TRIPLE + static_cast<int>(count) - 3 : CombinationTypes::UNDEFINED;
}

int singlePieceType(const BasicToken& token) {
    switch (token.tokenType()) {
    case TokenTypes::FOILED_CANDY:
        return CombinationTypes::FOILED_SECONDARY;
    case TokenTypes::TIME_BOMB:
        return CombinationTypes::TIME_BOMB;
    case TokenTypes::IMMOVABLE_BLOCKER:
        return CombinationTypes::IMMOVABLE_BLOCKER_REMOVED;
    case TokenTypes::CLEAR_TARGET:
        return CombinationTypes::CLEAR_SINGLE_REMOVED;
    case TokenTypes::DROP_DOWN_TARGET:
        return CombinationTypes::DROP_DOWN_REMOVED;
    case TokenTypes::GROWING_IMMOVABLE_BLOCKER:
        return CombinationTypes::GROWING_IMMOVABLE_BLOCKER_REMOVED;
    case TokenTypes::MULTI_IMMOVABLE_BLOCKER:
        return CombinationTypes::MULTI_IMMOVABLE_BLOCKER_REMOVED;
    default:
        // Asked last, so a blocked piece of a type listed above gets the kind of its type.
        return token.blocked() ? CombinationTypes::TOKEN_BLOCKER_REMOVED : CombinationTypes::SINGLE;
    }
}

} // namespace

CombinationData::CombinationData(Params params)
    : type(params.type), delay(params.delay), tokens(std::move(params.tokens)), tilesData(std::move(params.tilesData)),
      multiplier(params.multiplier), superTokenData(params.superTokenData), finalCell(params.finalCell),
      clearTargetsRemoved(params.clearTargetsRemoved) {
    if (type == CombinationTypes::UNDEFINED)
        defineTypeFromTokens();
    // Has to come before `DefineCombinationType`, which counts these entries.
    if (tilesData.empty())
        for (const BasicToken* token : tokens)
            tilesData.emplace_back(TileData::CreateFromToken(token));
    if (type == CombinationTypes::UNDEFINED)
        DefineCombinationType();
}

CombinationData CombinationData::single(BasicToken& token, float delay, int multiplier, int type) {
    return CombinationData({.tokens = {&token},
                            .finalCell = Point{token.tileX, token.tileY},
                            .delay = delay,
                            .type = type,
                            .multiplier = multiplier});
}

void CombinationData::defineTypeFromTokens() {
    // A lone time bomb is told by its kind and leaves `timeBombsActivated` at 0. A single null
    // entry falls through to `UNDEFINED`.
    if (tokens.size() == 1 && tokens.front()) {
        type = singlePieceType(*tokens.front());
        return;
    }
    for (const BasicToken* token : tokens)
        if (token && token->tokenType() == TokenTypes::TIME_BOMB)
            ++timeBombsActivated;
    type = typeByCount(tokens.size());
}

void CombinationData::DefineCombinationType() {
    // Without pieces, a time bomb is known by the code of its tile.
    for (const std::optional<TileData>& tile : tilesData)
        if (tile && tile->token() == PlayFieldCodes::COLORED_GAME_OVER_TIMER)
            ++timeBombsActivated;
    type = typeByCount(tilesData.size());
}
