/*
 * Removes the pieces of one colour in a single wave, then puts a new colour bomb in the cell of
 * the bomb that set it off.
 */
#include "pieces/merges/colors/MultiBombMergeProcessor.h"

#include "board/PlayField.h"
#include "pieces/tokens/ColorBomb.h"
#include "services/sound/SoundManager.h"

TokenRemoveResult MultiBombMergeProcessor::start() {
    removeInitialTokens();
    // One list serves both the removal and the pins.
    const TokenList victims = colorList();
    scoreWithMerge(ColorBomb::removeVictims(*tokenRemover, victims, 0));
    playSound(SoundType::LINE_REMOVAL);
    throwPins(victims);
    awaitRemoval();
    return {};
}

void MultiBombMergeProcessor::tokensRemovedHandler() {
    colorBomb().stopActivationAnimation();
    playField.AddToken(TokenTypes::COLOR_BOMB, colorBomb().tileX, colorBomb().tileY, TokensColors::NONE, false, true);
    complete();
}
