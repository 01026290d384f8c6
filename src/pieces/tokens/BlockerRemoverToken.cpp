/*
 * Lets the blocker remover take one real hit, score itself for it and announce itself through
 * EventManager. Remove hands the hit to SolidToken and, unless only a cover came off, sets
 * hitTaken, which refuses further hits until Recycle. StartRemoveTween and StartMergeTween both
 * make the announcement, but only the former schedules MakeBullets.
 */
#include "pieces/tokens/BlockerRemoverToken.h"

#include "pieces/guns/TommyGunBullet.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "services/sound/SoundManager.h"
#include "shell/EventManager.h"
#include "shell/screen/AspectRatioUtil.h"

namespace Match3Core::Level::Tokens {

void BlockerRemoverToken::Recycle(const RecycleParams& recycleParams) {
    SolidToken::Recycle(recycleParams);
    activationPriority = 30;
    mergeType = MergeTypes::NONE;
    hitTaken = false;
    if (recycleParams.param.animateAppear.value_or(false))
        StartAwakeTween(recycleParams.param.delay);
}

std::optional<TokenRemoveResult> BlockerRemoverToken::Remove(const RemoveParams& hit) {
    if (hitTaken)
        return std::nullopt; // a second hit in the same wave would shoot a second volley
    removed = false;
    RemoveParams ownHit = hit;
    ownHit.removeOverheadElement = true;
    auto result = SolidToken::Remove(ownHit);
    if (!result)
        return result;
    // From here on hitTaken, not `removed`, is what turns a second hit away.
    removed = false;
    if (justUnblocked())
        return result; // a cage that came off is worth nothing
    hitTaken = true;
    onScore({CombinationData({.tokens = {this}, .delay = hit.delay, .multiplier = hit.scoreMultiplier})});
    result->addsScore = false;
    return result;
}

void BlockerRemoverToken::StartRemoveTween(float delay, float superDelay) {
    SolidToken::StartRemoveTween(delay, superDelay);
    EventManager::BlockerRemoverActivated(this);
    // Uses the delay of the visible death, superDelay included, so the shots start with it and not
    // with the report.
    invoke(&BlockerRemoverToken::MakeBullets, delay + superDelay);
}

void BlockerRemoverToken::StartMergeTween(Point mergeToPoint) {
    SolidToken::StartMergeTween(mergeToPoint);
    EventManager::BlockerRemoverActivated(this);
}

void BlockerRemoverToken::MakeBullets() {
    playSound(SoundType::TOMMY_GUN_ACTIVATION);
    const Vec3 from = object().position();
    // Both limits lie one unit outside the view, past the top edge here and past the left edge
    // below.
    const float above = Camera::main().screenToWorld(Screen::size()).y + 1;
    const float beside = Camera::main().screenToWorld({0, 0}).x - 1;
    for (const float index : {0.f, 1.f, 2.f}) {
        // On a phone the targets spread sideways by 0.2, 0.6 and 1.0; otherwise they spread
        // upwards by 1, 1.3 and 1.6. The shots follow one another after 0.3, 0.4 and 0.5 seconds.
        const Vec3 to = AspectRatioUtil::isPhone ? Vec3(from.x + 0.2f + 0.4f * index, above, 0)
                                                 : Vec3(beside, from.y + 1 + 0.3f * index, 0);
        TommyGunBullet::MakeBullet(*playField, color(),
                                   {.delay = 0.3f + 0.1f * index,
                                    .startPosition = from,
                                    .endPosition = to,
                                    .startZ = 0,
                                    .endZ = 2,
                                    .lerpTime = 8});
    }
}

} // namespace Match3Core::Level::Tokens
