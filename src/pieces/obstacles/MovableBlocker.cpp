/*
 * Narrows a hit before the solid piece's own removal handles it, and adds a sound and an effect.
 */
#include "pieces/obstacles/MovableBlocker.h"

#include "pieces/effects/EffectManager.h"
#include "services/sound/SoundManager.h"
#include "shell/Managers.h"

namespace Match3Core::Level::Tokens {

std::optional<TokenRemoveResult> MovableBlocker::Remove(const RemoveParams& hit) {
    RemoveParams ownHit = hit;
    // Its removal must not set off the reactors next to it.
    ownHit.affectAdjacentReactors = false;
    // It goes where it stands, even when the hit would draw pieces to a merge point.
    ownHit.mergeToPoint.reset();
    auto result = SolidToken::Remove(ownHit);
    // A refused hit has no result to change.
    if (result)
        result->canRemoveClearTarget = false;
    return result;
}

std::optional<TokenRemoveResult> MovableBlocker::react(float delay) {
    SolidToken::react(delay);
    return Remove({.delay = delay, .removeClearTarget = false});
}

void MovableBlocker::StartRemoveTween(float delay, float superDelay) {
    SolidToken::StartRemoveTween(delay, superDelay);
    playSound(SoundType::MATCH_LICORICE, {.delay = delay});
}

void MovableBlocker::_StartRemoveTween() {
    SolidToken::_StartRemoveTween();
    manager<EffectManager>().AddSpecRemoveEffect(object().position(), color());
}

} // namespace Match3Core::Level::Tokens
