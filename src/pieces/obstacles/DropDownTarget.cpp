/*
 * Takes an ingredient off the board in two steps. checkDropDownExit() gives up the cell as soon as
 * the piece is on an exit, and finishDropDownRemove() scores it when its movement has ended. A
 * fall spreads the steps over Drop() and the completion handler, while a swap runs both at its
 * end.
 */
#include "pieces/obstacles/DropDownTarget.h"

#include "board/DropComponent.h"
#include "board/PlayField.h"
#include "pieces/views/PieceViews.h"
#include "platform/render/SpriteRenderer.h"
#include "services/sound/SoundManager.h"

namespace Match3Core::Level::Tokens {

void DropDownTarget::Recycle(const RecycleParams& recycleParams) {
    SolidToken::Recycle(recycleParams);
    droppedDown = appeared = false;
    viewType = recycleParams.param.viewType;
    mainRenderer->sprite = tokenSprite(tokenType(), viewType);
}

void DropDownTarget::Drop() {
    SolidToken::Drop();
    checkDropDownExit();
}

void DropDownTarget::checkDropDownExit() {
    if (playField->isDropDownExit(tileX, tileY)) {
        droppedDown = true;
        leaveCell();
    }
}

void DropDownTarget::DropComponentCompleteHandler() {
    finishDropDownRemove();
    // The flag is set on the first completed fall after Recycle(), so later falls are silent.
    if (!std::exchange(appeared, true))
        playSound(SoundType::INGREDIENT_SPAWNED);
    SolidToken::DropComponentCompleteHandler();
}

void DropDownTarget::SwapAnimationEndHandler() {
    checkDropDownExit();
    finishDropDownRemove();
    SolidToken::SwapAnimationEndHandler();
}

void DropDownTarget::finishDropDownRemove() {
    // `removed` keeps a second completion handler from scoring the piece twice.
    if (droppedDown && !removed) {
        dropComponent->cancel();
        removed = true;
        reportScore(0, 1);
        if (!orderItemAnimation)
            KillWithDelay(0); // the level has no goal for it to fly to
    }
}

BasicToken* DropDownTarget::CreateDublicateView(TokenParams param) {
    param.viewType = viewType;
    return SolidToken::CreateDublicateView(param);
}

} // namespace Match3Core::Level::Tokens
