/*
 * Takes layers off in two stages: Remove() lowers the count at once, and ClearAnimationEnd() lets
 * the look catch up when the clip ends. After the last layer, update() fades the piece out.
 */
#include "pieces/obstacles/ElementToClear.h"

#include "board/PlayField.h"
#include "pieces/tokens/AnimationTriggerType.h"
#include "pieces/views/PieceViews.h"
#include "platform/render/SpriteRenderer.h"
#include "services/sound/SoundManager.h"

namespace Match3Core::Level::Tokens {

void ElementToClear::start() {
    SetSprite();
}

void ElementToClear::SetSprite() {
    // At zero layers it keeps the sprite of one layer, which the fade still needs.
    mainRenderer->sprite = tokenSprite(tokenType(), std::max(hp, 1));
}

void ElementToClear::SetNormalSortingLayer() {
    setSorting(SortingLayer::ElementsToClear, 0);
}

std::optional<TokenRemoveResult> ElementToClear::Remove(const RemoveParams& hit) {
    if (removed)
        return std::nullopt;
    playSound(SoundType::GLASS_REMOVED);
    invoke(&ElementToClear::RemoveAnimation, hit.delay);
    if (--hp <= 0) {
        removed = true;
        // The board lets go of it now, before the clip and the fade have run.
        playField->setElementToClear(tileX, tileY, nullptr);
    }
    reportScore(hit.delay, hit.scoreMultiplier);
    return TokenRemoveResult{.addsScore = false};
}

void ElementToClear::RemoveAnimation() {
    playAnimation(AnimationTriggerType::Die);
}

void ElementToClear::ClearAnimationEnd() {
    if (hp <= 0)
        changeAlpha = true;
    else
        SetSprite();
    onRemoveAnimationOver(this);
}

void ElementToClear::update() {
    BasicToken::update();
    if (changeAlpha) {
        // The lerp only nears zero, so at 0.01 or less the alpha is set to 0 and the fade stops.
        changeAlpha = alpha() > 0.01f;
        setAlpha(changeAlpha ? math::lerp(alpha(), 0.f, Time::deltaTime * 10) : 0);
    }
}

} // namespace Match3Core::Level::Tokens
