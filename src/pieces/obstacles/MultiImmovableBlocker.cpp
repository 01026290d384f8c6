/*
 * Peels a stack of layers, one for each accepted hit. Remove() lowers the count at once and
 * schedules _StartRemove(), which later takes off the matching view. In between, `removing`
 * refuses further hits, until RemoveAnimationOverHandler() clears it.
 */
#include "pieces/obstacles/MultiImmovableBlocker.h"

#include "level/LevelConfig.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/tokens/AnimationTriggerType.h"
#include "pieces/views/PieceViews.h"
#include "platform/motion/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "services/sound/SoundManager.h"
#include "shell/Managers.h"

namespace Match3Core::Level::Tokens {

void MultiImmovableBlocker::Recycle(const RecycleParams& recycleParams) {
    hp = recycleParams.param.hp;
    removing = false;
    // Reads hp, so it must come after hp is set.
    CreateLayers();
    BasicToken::Recycle(recycleParams);
}

void MultiImmovableBlocker::CreateLayers() {
    SceneObject& base = mainRenderer->object();
    base.destroyChildren();
    layers.clear();
    // The base is itself the first layer: hp 3 makes two views, with indices 1 and 2, and hp 1
    // makes none.
    for (int index = 1; index < hp; ++index)
        layers.emplace_back(makeBlockerLayerView(base, index));
    collectRenderers();
}

std::optional<TokenRemoveResult> MultiImmovableBlocker::Remove(const RemoveParams& hit) {
    // A second hit during the peeling costs nothing and answers null.
    if (removed || removing)
        return std::nullopt;
    removing = true;
    StartRemoveTween(hit.delay,
                     hit.superToken ? LevelConfig::CREATION_ANIMATION_DURATION * LevelConfig::animationDuration : 0);
    if (--hp <= 0) {
        removed = true;
        leaveCell();
        reportScore(hit.delay, hit.scoreMultiplier);
    }
    // Each layer scores once: one that stays through the remover that hit it, the last one through itself.
    return TokenRemoveResult{.addsScore = hp > 0, .canRemoveClearTarget = false};
}

std::optional<TokenRemoveResult> MultiImmovableBlocker::react(float delay) {
    return Remove({.delay = delay});
}

void MultiImmovableBlocker::StartRemoveTween(float delay, float superDelay) {
    removeAnimationType = RemoveAnimationType::STANDARD;
    invoke(&MultiImmovableBlocker::_StartRemove, delay + superDelay);
}

void MultiImmovableBlocker::_StartRemove() {
    playSound(SoundType::MATCH_ZEPHYR);
    manager<EffectManager>().AddSpecRemoveEffect(object().position(), color());
    // Only the base is left. With hp 3, the first two hits each pop a view and the third one gets
    // here.
    if (layers.empty()) {
        BasicToken::StartRemoveTween(0, 0);
        return;
    }
    layers.back()->setTrigger(AnimationTriggerType::Die);
    layers.back()->object().destroyAfter(LevelConfig::delayBeforeKill);
    // The view leaves the list at once but stays in the scene until its clip has had time to play.
    layers.pop_back();
    playAnimation(AnimationTriggerType::Bounce);
    invoke(&MultiImmovableBlocker::RemoveAnimationOverHandler, LevelConfig::delayBeforeRemoveComplete);
}

void MultiImmovableBlocker::RemoveAnimationOverHandler() {
    // Unlocks before the listeners are told, so they find it open to a new hit.
    removing = false;
    onRemoveAnimationOver(this);
}

} // namespace Match3Core::Level::Tokens
