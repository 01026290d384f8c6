/*
 * Carries out boosters that add time or put special pieces on the board. Time is granted by an
 * event whose amount comes from the virtual bonusTime, so a subclass changes only the number. A
 * special piece takes the tile of a randomly picked simple candy.
 */
#include "level/boosters/PreLevelBoosters.h"

#include "board/PlayField.h"
#include "pieces/tokens/BasicToken.h"
#include "platform/core/Random.h"
#include "shell/EventManager.h"

namespace Match3Core::Boosters {
namespace {

TokenList replaceableCandies(const PlayField& board) {
    const auto onJelly = [&board](const BasicToken* candy) {
        return board.GetElementToClear(candy->tileX, candy->tileY) != nullptr;
    };
    TokenList candies = board.GetTokensByType(TokenTypes::SIMPLE_CANDY, TokenFilter::NOT_BLOCKED);
    std::erase_if(candies, onJelly);
    // The fallback asks again without the blocked filter and keeps just the candies on jelly, so
    // the result can still be empty.
    if (candies.empty()) {
        candies = board.GetTokensByType(TokenTypes::SIMPLE_CANDY);
        std::erase_if(candies, std::not_fn(onJelly));
    }
    return candies;
}

} // namespace

void ExtraTime::useBooster() {
    Booster::useBooster();
    EventManager::ExtraTime(bonusTime());
}

void SpecTokenBooster::placeTokenInPlayFieldData(int tokenType) {
    const TokenList candidates = replaceableCandies(playField);
    if (candidates.empty())
        return;
    // The size serves as the upper bound, so Random::range must exclude it; likewise range(0, 2)
    // below yields direction 0 or 1.
    const BasicToken& candy = *candidates[Random::range(0, static_cast<int>(candidates.size()))];
    // The new piece copies tile and colour before the removal, and the calls after it read piece,
    // so nothing depends on the old candy once it is gone.
    const TokenParams piece = createSpecToken(tokenType, candy.tileX, candy.tileY, candy.color());
    playField.RemoveTokenInTile(piece.tileX, piece.tileY, true);
    playField.AddTokenFromObject(piece);
}

TokenParams SpecTokenBooster::createSpecToken(int tokenType, int tileX, int tileY, int color) {
    return {.tokenType = tokenType,
            .tileX = tileX,
            .tileY = tileY,
            .color = tokenType == TokenTypes::COLOR_BOMB ? TokensColors::NONE : color,
            .direction = tokenType == TokenTypes::STRIPED_CANDY ? Random::range(0, 2) : 0,
            .animateAppear = true};
}

void StripedWrapped::useBooster() {
    EventManager::BlockBoostersButtons(true);
    // Each call looks for candidates anew, so the second one sees the board as the first left it.
    placeTokenInPlayFieldData(TokenTypes::STRIPED_CANDY);
    placeTokenInPlayFieldData(TokenTypes::FOILED_CANDY);
}

} // namespace Match3Core::Boosters
