/*
 * Gives the fixed blocker an appearing animation and one more sound on removal, which plays along
 * with the base class's own.
 */
#include "pieces/obstacles/GrowingImmovableBlocker.h"

#include "services/sound/SoundManager.h"

namespace Match3Core::Level::Tokens {

void GrowingImmovableBlocker::Recycle(const RecycleParams& recycleParams) {
    ImmovableBlocker::Recycle(recycleParams);
    // An unset awakeAnimation counts as true.
    if (recycleParams.param.awakeAnimation.value_or(true))
        StartAwakeTween(recycleParams.param.delayBeforeAppear);
}

void GrowingImmovableBlocker::StartRemoveTween(float delay, float /*superDelay*/) {
    playSound(SoundType::MATCH_CHOCO);
    ImmovableBlocker::StartRemoveTween(delay, 0);
}

} // namespace Match3Core::Level::Tokens
