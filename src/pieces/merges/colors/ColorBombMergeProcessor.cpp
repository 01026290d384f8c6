/*
 * Removes the pieces of the partner's colour, by one of two routes. When the swap makes no line,
 * the pieces fly together and the matrix step absorbs the partner; when it does, the two trade
 * places and the line is removed once they arrive. Both routes meet in processMerge, and the
 * remover's end clears the glass, stops the bomb and completes the merge.
 */
#include "pieces/merges/colors/ColorBombMergeProcessor.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "pieces/tokens/ColorBomb.h"
#include "services/sound/SoundManager.h"

TokenRemoveResult ColorBombMergeProcessor::start() {
    playSound(SoundType::COLOR_BOMB_ACTIVATE_WV,
              {.delay = LevelConfig::MERGE_ANIMATION_DELAY * 0.8f * LevelConfig::animationDuration});
    if (!checkMatch()) {
        removeInitialTokens();
        return {};
    }

    // This route never calls removeInitialTokens, so no matrix step is due and complete() can
    // release the pieces at once.
    token1().onSwapAnimationComplete.add(this, &ColorBombMergeProcessor::swapAnimationCompleteHandler);
    token1().dispatchMove = token2().dispatchMove = false;
    token1().SwapWith(token2());
    playField.RemoveTokenInTile(colorBomb().tileX, colorBomb().tileY);
    return {};
}

bool ColorBombMergeProcessor::checkMatch() {
    token1().justMoved = token2().justMoved = true;
    colorMatcher.init(playField);
    colorMatcher.CheckCombinations();
    return colorMatcher.haveCombinations;
}

void ColorBombMergeProcessor::swapAnimationCompleteHandler() {
    token1().onSwapAnimationComplete.remove(this, &ColorBombMergeProcessor::swapAnimationCompleteHandler);
    // The line goes to the same remover that processMerge uses, and before the colour list is
    // read.
    tokenRemover->RemoveCombinations(colorMatcher.combinations);
    colorBomb().startActivationAnimation();
    processMerge(false);
}

void ColorBombMergeProcessor::removeTokensFromMatrix() {
    // Unlike the base step, this leaves the glass under the two pieces until tokensRemovedHandler,
    // which serves both routes.
    absorbPartner();
    processMerge(true);
}

void ColorBombMergeProcessor::processMerge(bool scoresPartner) {
    const TokenList victims = colorList();
    CombinationList scored = ColorBomb::removeVictims(*tokenRemover, victims, 0);
    // A partner that went with its line is among the remover's pieces already.
    if (scoresPartner)
        scored.push_back(CombinationData({.tokens = {&partner()}, .multiplier = ColorBomb::SCORE_MULTIPLIER}));
    score(std::move(scored));
    throwPins(victims);
    awaitRemoval();
}

void ColorBombMergeProcessor::tokensRemovedHandler() {
    removeGlassUnderInitialTokens();
    colorBomb().stopActivationAnimation();
    complete();
}
