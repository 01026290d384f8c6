/*
 * Kills the coloured partner when the pieces meet, sets the colour bomb going, and offers the
 * lookups by colour that its subclasses build on.
 */
#include "pieces/merges/colors/ColorMergeProcessor.h"

#include "board/PlayField.h"
#include "pieces/tokens/ColorBomb.h"

void ColorMergeProcessor::removeTokensFromMatrix() {
    removeGlassUnderInitialTokens();
    absorbPartner();
}

void ColorMergeProcessor::absorbPartner() {
    partner().Kill();
    colorBomb().startActivationAnimation();
}

SolidToken& ColorMergeProcessor::colorBomb() const {
    return pieceOfType(TokenTypes::COLOR_BOMB);
}

TokenList ColorMergeProcessor::colorList() const {
    // May run after the partner was killed: the piece stays reserved until the merge is over, so
    // it has not been reused with another colour.
    return playField.GetTokensByColor(partner().color());
}

void ColorMergeProcessor::throwPins(const TokenList& victims) const {
    ColorBomb::throwPins(colorBomb().object().position(), victims, partner().color(), 0);
}
