/*
 * Blasts the cells around the piece, and does so a second time through an armed copy. Remove first
 * lets the base class take the piece off, then blasts, leaves the copy if this was the first
 * blast, and scores. The copy ignores hits until HandleTurnComplete lifts its immunity and calls
 * Remove on it. The piece reports its end only when its own animation and all its victims are
 * done, which checkRemoveComplete decides.
 */
#include "pieces/tokens/FoiledCandy.h"

#include "board/PlayField.h"
#include "board/matching/TokenRemover.h"
#include "level/LevelConfig.h"
#include "net/Register.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/tokens/AnimationTriggerType.h"
#include "services/sound/SoundManager.h"
#include "shell/Managers.h"

namespace Match3Core::Level::Tokens {

void FoiledCandy::Recycle(const RecycleParams& recycleParams) {
    SolidToken::Recycle(recycleParams);
    const TokenParams& param = recycleParams.param;
    activationPriority = 20;
    setActivated(recycleParams.activated);
    availableSecondExplose = availableActivate = param.availableActivate;
    bigBomb = param.bigBomb;
    appearUnlessSuppressed(param, param.delay + param.delayBeforeAppear);
}

void FoiledCandy::setActivated(bool value) {
    SolidToken::setActivated(value);
    // Only arming has side effects. Disarming leaves `immuneToRemoval` as it is, so
    // HandleTurnComplete has to clear it.
    if (value) {
        immuneToRemoval = true;
        playSound(SoundType::FOILED_ACTIVE);
        playAnimation(AnimationTriggerType::Activate);
    }
}

bool FoiledCandy::HandleTurnComplete() {
    if (!activated())
        return false;
    // Candies that go off in the same pass are staggered: a count of 1 or 2 gives 0 ahead and 0.2
    // steps, a count of 3 gives 1 ahead and 1.5 steps.
    const int explosionsAhead = std::max(++Register::foiledExplosionsCount - 2, 0);
    // Must come before Remove, which refuses an immune piece.
    immuneToRemoval = false;
    const float steps = 0.2f + 1.3f * static_cast<float>(explosionsAhead);
    return Remove({.delay = steps * LevelConfig::animationDuration}).has_value();
}

std::optional<TokenRemoveResult> FoiledCandy::Remove(const RemoveParams& hit) {
    RemoveParams ownHit = hit;
    ownHit.removeOverheadElement = true;
    const auto result = SolidToken::Remove(ownHit);
    // A hit that only took the cover off also has a result, but the candy stays and must not
    // blast.
    if (!result || justUnblocked())
        return result;

    blast(hit.delay);
    playSound(SoundType::SMALL_EXPLOSION, {.delay = hit.delay});
    // Read before setActivated(false) below, which would make an armed candy look like a first
    // blast. An armed copy is activated, so it leaves no further copy and the chain ends there.
    const bool isFirstBlast = !activated() && availableSecondExplose;
    if (isFirstBlast)
        leaveArmedCopy(hit.delay);
    setActivated(false);

    const int kind = isFirstBlast ? CombinationTypes::FOILED_PRIMARY : CombinationTypes::FOILED_SECONDARY;
    // Its victims' jelly is in their own scores already, so its own carries none.
    onScore({CombinationData::single(*this, hit.delay, 1, bigBomb ? CombinationTypes::SUPER_FOILED : kind)});
    return result;
}

std::vector<Point> FoiledCandy::blastCells() const {
    return PlayField::GetTilesInsideCircle(tileX, tileY, bigBomb ? LevelConfig::BIG_BOMB_RADIUS : 1);
}

void FoiledCandy::blast(float delay) {
    if (bigBomb) {
        playSound(SoundType::BIG_EXPLOSION, {.delay = delay});
        playField->ShockWave(tileX, tileY, 1, delay);
    }
    manager<EffectManager>().AddBlastEffect(restingWorldPosition(), color(), bigBomb ? 2.5f : 1.5f, delay);

    TokenRemover& remover = tokenRemover();
    remover.RemoveTokensInTiles(
        *playField, blastCells(),
        {.delay = delay, .affectAdjacentReactors = false, .removeAnimationType = RemoveAnimationType::EXPLOSION});
    // Finishing has to be checked again when the victims are gone, since the candy's own animation
    // may have ended earlier.
    remover.onTokensRemoved.reattach(this, &FoiledCandy::checkRemoveComplete);

    CombinationList victims;
    CombinationList timeBombs;
    // Works on copies, so the remover's own list keeps its types. Time bombs keep theirs and are
    // scored in a separate call; the others are relabelled as this candy's victims.
    for (CombinationData combination : remover.combinations) {
        if (combination.type == CombinationTypes::TIME_BOMB) {
            timeBombs.push_back(std::move(combination));
        } else {
            combination.type = CombinationTypes::REMOVED_BY_FOILED;
            victims.push_back(std::move(combination));
        }
    }
    onScore(victims);
    onScore(timeBombs);
}

void FoiledCandy::leaveArmedCopy(float delay) {
    // On the corner of an L, the blast has set off the new foiled candy there, and that one has left its copy.
    if (const BasicToken* occupant = playField->GetToken(tileX, tileY); occupant && occupant->activated())
        return;
    // After forbidActivation the parameter is false, and Recycle then clears
    // `availableSecondExplose` too, so such a copy blasts without leaving another.
    playField->AddToken(
        TokenTypes::FOILED_CANDY, tileX, tileY, color(), false, availableActivate,
        {.delay = delay + 1.5f * LevelConfig::animationDuration, .availableActivate = availableActivate});
}

void FoiledCandy::StartRemoveTween(float delay, float superDelay) {
    SolidToken::StartRemoveTween(delay, superDelay);
    addExplosionEffect(delay);
    invoke(&FoiledCandy::DisableView, delay + superDelay);
    checkRemoveComplete();
}

void FoiledCandy::addExplosionEffect(float delay) {
    playSound(SoundType::SMALL_EXPLOSION, {.delay = delay});
    playField->ShockWave(tileX, tileY, 0.6f, delay);
}

void FoiledCandy::DisableView() {
    if (!orderItemAnimation) {
        sprite->setActive(false);
        shadow->setActive(false);
    }
}

void FoiledCandy::finishRemoving() {
    removeAnimationIsComplete = true;
    checkRemoveComplete();
}

void FoiledCandy::checkRemoveComplete() {
    --Register::foiledExplosionsCount;
    // The animation and the victims can end in either order; whichever is last lets the base class
    // finish.
    if (removeAnimationIsComplete && !hasVictimsLeft())
        SolidToken::finishRemoving();
}

} // namespace Match3Core::Level::Tokens
