/*
 * Runs the life of a movable piece: recycling, its cover, removal, the glide into a merge cell,
 * and falling. A hit goes to Remove, which either takes off the cover and keeps the piece, or
 * removes the piece by a glide or a remove tween. Timed steps are queued with invoke, and update
 * drives the glide while `currentCodeAnimation` is Merge. `_justUnblocked` and the piece's own
 * remover keep it reserved until the reports others wait for have been made. Recycle must clear
 * all of this before the piece is used again.
 */
#include "pieces/tokens/SolidToken.h"

#include "board/DropComponent.h"
#include "board/PlayField.h"
#include "board/TokenFactory.h"
#include "board/matching/TokenRemover.h"
#include "board/model/PlayFieldCodes.h"
#include "level/LevelConfig.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/motion/Approach.h"
#include "pieces/tokens/AnimationTriggerType.h"
#include "platform/motion/Animator.h"
#include "services/sound/SoundManager.h"
#include "shell/Managers.h"

namespace Match3Core::Level::Tokens {

namespace {
constexpr float GLIDE_DELAY = 0.2f;
constexpr float GLIDE_LERP_TIME = 0.5f;
} // namespace

void SolidToken::awake() {
    BasicToken::awake();
    dropComponent->onDropAnimationComplete.add(this, &SolidToken::DropComponentCompleteHandler);
}

void SolidToken::update() {
    // The glide sets the position itself, so the base update is left out while it runs.
    if (currentCodeAnimation == CodeAnimation::Merge)
        updateMergeGlide();
    else
        BasicToken::update();
}

void SolidToken::Recycle(const RecycleParams& recycleParams) {
    dropComponent->cancel();
    BasicToken::Recycle(recycleParams);

    currentCodeAnimation = CodeAnimation::None;
    onMergeAnimationComplete = nullptr;
    targets.clear();
    _tokenRemover.reset();
    dublicateView = nullptr;
    immuneToRemoval = _justUnblocked = swapOver = false;
    dispatchMove = true;

    // Reset before setBlocked, which returns early for an unchanged code: a piece reused with the
    // same cover would otherwise lose its old sprite and get no new one.
    blockerType = PlayFieldCodes::NO_BLOCKER;
    if (blockedSprite)
        blockedSprite->destroy();
    setBlocked(recycleParams.param.blocked);
}

bool SolidToken::isReserved() const {
    // In both cases someone still waits for this piece's report.
    return BasicToken::isReserved() || _justUnblocked || hasVictimsLeft();
}

void SolidToken::appearUnlessSuppressed(const TokenParams& param, float delay) {
    // Only an explicit `awakeAnimation` of false, with `animateAppear` unset, suppresses the jump;
    // an absent value counts as true.
    if (param.animateAppear || param.awakeAnimation.value_or(true))
        StartAwakeTween(delay);
}

void SolidToken::_StartAwakeTween() {
    BasicToken::_StartAwakeTween();
    if (blockedSprite && blocked()) {
        blockedSprite->setActive(true);
        blockedSprite->get<Animator>()->setTrigger(AnimationTriggerType::Show);
    }
}

// The cover

void SolidToken::setBlocked(int val) {
    // The tornado code is ignored here and leaves any present cover in place.
    if (val == PlayFieldCodes::TOFFEE_TORNADO || val == blockerType)
        return;
    // Any other nonzero code makes the piece blocked, even one that gets no sprite below.
    blockerType = val;
    if (blockedSprite)
        blockedSprite->destroy();
    if (val == PlayFieldCodes::TOKEN_BLOCKER || val == PlayFieldCodes::MARMELADE) {
        const int cover =
            val == PlayFieldCodes::MARMELADE ? TokenTypes::TOKEN_MARMALADE_BLOCKER : TokenTypes::TOKEN_BLOCKER;
        blockedSprite = tokenFactory().MakeObject({.type = cover});
        // Hidden until _StartAwakeTween shows it together with the jump.
        blockedSprite->setActive(false);
        blockedSprite->setParent(&object());
    }
}

TokenRemoveResult SolidToken::takeCoverOff(float delay, bool freesClearTarget) {
    // The cover is gone for the rules at once, though its sprite is still there. From here
    // `_justUnblocked` is what turns further hits away, until BlockedSpriteCompleteHandler clears
    // it.
    blockerType = PlayFieldCodes::NO_BLOCKER;
    _justUnblocked = true;
    invoke(&SolidToken::startUnblockAnimation, delay);
    // No later than the report of the neighbour that set it off: the next cascade must be able to remove the piece.
    invoke(&SolidToken::BlockedSpriteCompleteHandler, delay + LevelConfig::delayBeforeRemoveComplete);
    return {.addsScore = false, .canRemoveClearTarget = freesClearTarget};
}

void SolidToken::startUnblockAnimation() {
    playSound(SoundType::MATCH_LICORICE_GRID);
    if (blockedSprite)
        blockedSprite->get<Animator>()->setTrigger(AnimationTriggerType::Die);
    playAnimation(AnimationTriggerType::Bounce);
}

void SolidToken::BlockedSpriteCompleteHandler() {
    // Cleared before the report, so that a listener already finds the piece open to hits again.
    _justUnblocked = false;
    // The sprite stays for another second, which leaves the Die animation time to play.
    if (blockedSprite)
        blockedSprite->destroyAfter(1);
    // The piece itself remains on the board; the report only tells those who wait that this hit is
    // over.
    onRemoveAnimationOver(this);
}

// Removal

std::optional<TokenRemoveResult> SolidToken::Remove(const RemoveParams& hit) {
    // Nothing changes on a refused hit, and callers tell it from an accepted one by the empty
    // result.
    if (CheckRemoved() || immuneToRemoval)
        return std::nullopt;
    // The cover takes the whole hit: no special piece is created and no tween of the piece starts.
    if (blocked())
        return takeCoverOff(hit.delay, false);

    const auto result = BasicToken::Remove(hit);
    if (const auto& special = hit.superToken) {
        playField->AddToken(special->tokenType, special->tileX, special->tileY, special->color, false, false,
                            {.awakeAnimation = true, .direction = special->direction});
    }
    // A merge target takes precedence: with both fields set, the special piece is still added
    // above, but this one glides instead of waiting beneath it.
    if (hit.mergeToPoint) {
        StartMergeTween(*hit.mergeToPoint);
    } else if (hit.superToken) {
        // It stays under the new special piece until that one has appeared.
        noRemoveTween = true;
        StartRemoveTween(hit.delay, LevelConfig::CREATION_ANIMATION_DURATION * LevelConfig::animationDuration);
    } else {
        StartRemoveTween(hit.delay, 0);
    }
    return result;
}

std::optional<TokenRemoveResult> SolidToken::react(float delay) {
    // Only marmalade gives way to a neighbour's removal; the other covers need a direct hit.
    if (_justUnblocked || blockerType != PlayFieldCodes::MARMELADE)
        return std::nullopt;
    return takeCoverOff(delay, true);
}

TokenRemover& SolidToken::tokenRemover() {
    // Created on first use, so a piece without an effect has none and hasVictimsLeft answers
    // false. Recycle drops it, and the next effect starts with a new one.
    if (!_tokenRemover)
        _tokenRemover = std::make_shared<TokenRemover>();
    return *_tokenRemover;
}

bool SolidToken::hasVictimsLeft() const {
    return _tokenRemover && !_tokenRemover->tokensRemoved();
}

void SolidToken::startActivationAnimation() {
    playAnimation(AnimationTriggerType::Activate);
    removeAnimation = true;
}

void SolidToken::stopActivationAnimation() {
    playSound(SoundType::COMBINATION_DESTROY);
    manager<EffectManager>().AddSpecRemoveEffect(sprite->position(), color());
    Kill();
}

void SolidToken::StartOrderAnimation() {
    // Stops a running glide; otherwise update would keep pulling the piece to the merge cell and
    // skip the base update.
    currentCodeAnimation = CodeAnimation::None;
    BasicToken::StartOrderAnimation();
}

// The glide into a merge cell

void SolidToken::StartMergeTween(Point mergeToPoint) {
    // The glide starts only after GLIDE_DELAY, so the swap clip and the jump are seen first.
    currentCodeAnimation = CodeAnimation::None;
    mergePosition = cellPosition(mergeToPoint);
    StartSwapAnimation(mergeToPoint - cell());
    StartAwakeTween(0);
    invoke(&SolidToken::_StartMergeTween, GLIDE_DELAY);
}

void SolidToken::_StartMergeTween() {
    // The piece may have set off for its goal during the delay, and that flight must not be
    // overridden.
    if (isFlyingToGoal())
        return;
    currentLerpTime = 0;
    targetPosition = mergePosition;
    currentCodeAnimation = CodeAnimation::Merge;
}

void SolidToken::updateMergeGlide() {
    currentLerpTime += Time::deltaTime;
    setPosition(math::lerp(position(), targetPosition, approachShare(currentLerpTime, GLIDE_LERP_TIME, 0.5f)));
    // Within 0.05 of the target counts as arrived, so the glide need not hit it exactly.
    if (glm::distance(position(), targetPosition) > 0.05f)
        return;

    // Glide mode ends before any listener runs. Finishing comes before the handler, because
    // without a callback the handler kills the piece.
    currentCodeAnimation = CodeAnimation::None;
    stopJump();
    finishRemoving();
    MergeAnimationOverHandler();
}

void SolidToken::MergeAnimationOverHandler() {
    if (onMergeAnimationComplete)
        onMergeAnimationComplete(this);
    else
        Kill();
}

// Falling

void SolidToken::Drop() {
    SetTargetPosition();
}

void SolidToken::AnimateDrop() {
    playAnimation(AnimationTriggerType::Fall);
    dropComponent->animateDrop(targets);
}

void SolidToken::DropComponentCompleteHandler() {
    playAnimation(AnimationTriggerType::Bounce);
    onDropAnimationComplete();
}

BasicToken* SolidToken::CreateDublicateView(TokenParams param) {
    // The copy stands in for a piece already in view, so it must not play the appear jump.
    param.awakeAnimation = false;
    dublicateView = tokenFactory().MakeElementFromObject({.type = tokenType(),
                                                          .tileX = tileX,
                                                          .tileY = tileY,
                                                          .playField = playField,
                                                          .color = color(),
                                                          .blocked = blocked(),
                                                          .activated = activated(),
                                                          .param = param});
    dublicateView->setAlpha(1);
    return dublicateView;
}

void SolidToken::RemoveDublicateView() {
    // The pointer is cleared as the copy is killed, so a second call does nothing.
    if (dublicateView)
        std::exchange(dublicateView, nullptr)->Kill();
}

} // namespace Match3Core::Level::Tokens
