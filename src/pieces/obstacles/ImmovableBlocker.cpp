/*
 * Sends direct hits and hits on a neighbour through the same Remove(), so both score and animate
 * alike. The base class does the removal with a narrowed copy of the hit, and the result is then
 * adjusted for the remover.
 */
#include "pieces/obstacles/ImmovableBlocker.h"

#include "pieces/effects/EffectManager.h"
#include "services/sound/SoundManager.h"
#include "shell/Managers.h"

namespace Match3Core::Level::Tokens {

std::optional<TokenRemoveResult> ImmovableBlocker::Remove(const RemoveParams& hit) {
    if (removed)
        return std::nullopt;
    RemoveParams ownHit = hit;
    // Without this, one blocker's removal would set off the reactors beside it in turn.
    ownHit.affectAdjacentReactors = ownHit.removeClearTarget = false;
    auto result = BasicToken::Remove(ownHit);
    result->canRemoveClearTarget = false;
    // It scores itself, whichever removal hit it, so the remover that hit it must not score it again.
    result->addsScore = false;
    reportScore(hit.delay, hit.scoreMultiplier);
    StartRemoveTween(hit.delay, 0);
    return result;
}

std::optional<TokenRemoveResult> ImmovableBlocker::react(float delay) {
    return Remove({.delay = delay});
}

void ImmovableBlocker::StartRemoveTween(float delay, float superDelay) {
    playSound(SoundType::MATCH_ZEPHYR);
    manager<EffectManager>().AddSpecRemoveEffect(object().position(), color(), delay + superDelay);
    BasicToken::StartRemoveTween(delay, 0);
}

} // namespace Match3Core::Level::Tokens
