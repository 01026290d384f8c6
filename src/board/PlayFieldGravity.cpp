/*
 * Drops the pieces and waits for their animations. DropTokens locks touch, settles the board and
 * starts the falls; a countdown then asks for touch back and raises the completion event when the
 * last fall has reported.
 */
#include "board/PlayField.h"

#include "board/Settling.h"
#include "pieces/tokens/SolidToken.h"
#include "shell/EventManager.h"

void PlayField::DropTokens() {
    SetElementsTouchEnabled(false);
    EventManager::BlockHud(true);
    AnimateTokensDrop(Settling(*this).run());
}

void PlayField::AnimateTokensDrop(const std::vector<SolidToken*>& tokensToAnimate) {
    // This call counts as a fall of its own, so that falls that end at once cannot complete the drop twice.
    _tokensLeftToDrop = static_cast<int>(tokensToAnimate.size()) + 1;
    for (SolidToken* token : tokensToAnimate) {
        // Attached before the fall starts, because a piece with nowhere to go reports from within
        // AnimateDrop.
        token->onDropAnimationComplete.reattach(this, &PlayField::TokenDropAnimationOverHandler);
        token->AnimateDrop();
    }
    // Gives back the extra count. With three pieces the counter starts at 4; with none it goes
    // from 1 to 0 here, and the drop completes at once.
    TokenDropAnimationOverHandler();
}

void PlayField::TokenDropAnimationOverHandler() {
    --_tokensLeftToDrop;
    CheckTokensLeftToDrop();
}

void PlayField::CheckTokensLeftToDrop() {
    if (_tokensLeftToDrop != 0)
        return;
    SetElementsTouchEnabled(true);
    onTokenDropAnimationComplete();
}

void PlayField::ResetJustMoved() {
    for (BasicToken* token : _tokensMatrix)
        if (token)
            token->justMoved = false;
}

bool PlayField::CheckTokensDrop(const TileDataMatrix& matrix) {
    for (const auto& row : matrix) {
        for (const TileData& tile : row)
            if (tile.exists && tile.tokenType() == TokenTypes::NONE && tile.spawnPlace != 0)
                return true;
    }
    return false;
}
