/*
 * Grants bonus seconds when a removal is accepted, and makes the bonus label grow and tilt while
 * the piece is going.
 */
#include "pieces/tokens/ExtraTimeColoredToken.h"

#include "platform/ui/Text.h"
#include "shell/EventManager.h"

namespace Match3Core::Level::Tokens {

namespace {
constexpr float REMOVED_LABEL_SCALE = 2 / 0.7f;
constexpr float REMOVED_LABEL_DEGREES = 22.6f;
} // namespace

void ExtraTimeColoredToken::Recycle(const RecycleParams& recycleParams) {
    SolidToken::Recycle(recycleParams);
    bonusTimeText->text = "+" + std::to_string(bonusTime);
    // A reused piece may still have the label as update left it, enlarged and tilted.
    SceneObject& label = *bonusTimeText->object().parent();
    label.setScale(1);
    label.setAngle(0);
}

std::optional<TokenRemoveResult> ExtraTimeColoredToken::Remove(const RemoveParams& hit) {
    RemoveParams ownHit = hit;
    ownHit.removeOverheadElement = true;
    const auto result = SolidToken::Remove(ownHit);
    // An empty result means that the hit was refused, so it brings no time.
    if (result)
        EventManager::ExtraTime(bonusTime);
    return result;
}

void ExtraTimeColoredToken::update() {
    SolidToken::update();
    if (removed) {
        // The same share of the remaining gap closes each frame, so the label moves fast at first
        // and then settles.
        constexpr float share = Time::deltaTime * 30;
        SceneObject& label = *bonusTimeText->object().parent();
        label.setScale(math::lerp(label.localScale.x, REMOVED_LABEL_SCALE, share));
        label.setAngle(math::lerp(label.angle(), REMOVED_LABEL_DEGREES, share));
    }
}

} // namespace Match3Core::Level::Tokens
