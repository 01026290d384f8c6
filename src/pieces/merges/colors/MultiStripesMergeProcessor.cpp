/*
 * Turns the pieces of one colour into striped candies and has the remover set them off. One loop
 * in start() builds both the list and the timetable, and the removal is scheduled from the last
 * entry of that timetable.
 */
#include "pieces/merges/colors/MultiStripesMergeProcessor.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "pieces/tokens/ColorBomb.h"
#include "services/sound/SoundManager.h"

TokenRemoveResult MultiStripesMergeProcessor::start() {
    removeInitialTokens();
    playSound(SoundType::LINE_REMOVAL);

    TokenList tokensToRemove;
    float delay = 0;
    for (const BasicToken* token : colorList()) {
        const int index = static_cast<int>(tokensToRemove.size());
        // Piece 0 waits FIRST_VICTIM_DELAY and piece 2 waits that plus two intervals.
        delay = ColorBomb::FIRST_VICTIM_DELAY + ColorBomb::victimInterval() * static_cast<float>(index);
        // The stripe directions alternate 0, 1, 0, 1 down the list.
        tokensToRemove.push_back(replaceTokenWithStriped(*token, index % 2, delay));
    }
    if (!tokensToRemove.empty()) {
        throwPins(tokensToRemove);
        // `delay` still holds the last piece's wait, so the firing starts after even that candy is
        // due.
        tokenRemover->RemoveTokens(tokensToRemove,
                                   {.delay = delay + 1, .delayIncrement = 1.5f * LevelConfig::animationDuration});
        scoreWithMerge(tokenRemover->combinations);
    }
    awaitRemoval();
    return {};
}

BasicToken* MultiStripesMergeProcessor::replaceTokenWithStriped(const BasicToken& tokenToReplace, int stripesDirection,
                                                                float delay) {
    const Point place = tokenToReplace.cell();
    playField.RemoveTokenInTile(place.x, place.y, true, delay);
    return playField.AddToken(TokenTypes::STRIPED_CANDY, place.x, place.y, tokenToReplace.color(), false, false,
                              {.direction = stripesDirection, .animateAppear = true, .delay = delay});
}

void MultiStripesMergeProcessor::tokensRemovedHandler() {
    removeGlassUnderInitialTokens();
    colorBomb().stopActivationAnimation();
    complete();
}
