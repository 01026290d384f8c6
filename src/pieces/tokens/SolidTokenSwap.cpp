/*
 * Handles the player's swap, from the attempt to the end of its animation, plus the selection
 * pulse and the reshuffle flight. SwapTokens blocks input, then lets each piece in turn try a
 * merge and a match. A match is worked out on the board at once and kept in `pendingMove`, while
 * the views still have to change places. The piece on top hands it over through `onTokenMoved`
 * when its swap ends. A refused swap leaves the board as it was and only plays a bump.
 */
#include "board/PlayField.h"
#include "board/matching/ColorMatcher.h"
#include "level/ILevelState.h"
#include "level/LevelConfig.h"
#include "pieces/merges/TokenMergeProcessor.h"
#include "pieces/tokens/AnimationTriggerType.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/core/Random.h"
#include "services/analytics/StatisticManager.h"
#include "services/sound/SoundManager.h"
#include "services/util/SettingKeys.h"
#include "shell/EventManager.h"

namespace Match3Core::Level::Tokens {

namespace {

constexpr float DENIED_TILT_DEGREES = 17;
constexpr float SELECT_PULSE_SECONDS = 0.45f;
constexpr float MIX_SECONDS = 1;

void reportFirstMatch() {
    if (StatisticManager::SendMessageOnce(StatisticEventsTypes::firstMatch, SettingKeys::FIRST_MATCH))
        StatisticManager::CollectStatisticsEvent("first_match");
}

const char* directedSwapTrigger(Point shift) {
    // The vertical part decides first, and a positive y means down.
    if (shift.y != 0)
        return shift.y > 0 ? AnimationTriggerType::SwapD : AnimationTriggerType::SwapU;
    return shift.x > 0 ? AnimationTriggerType::SwapR : AnimationTriggerType::SwapL;
}

} // namespace

void SolidToken::MoveAttemptHandler(SolidToken* secondToken, bool ignoreMode) {
    // An attempt on no piece, a covered one or one closed to touch is dropped before anything is
    // blocked, so there is nothing to undo.
    if (secondToken && !secondToken->blocked() && secondToken->touchEnabled)
        SwapTokens(*secondToken, ignoreMode);
}

bool SolidToken::SwapTokens(SolidToken& secondToken, bool ignoreMode) {
    playField->levelState->beginSwap();
    playField->SetElementsTouchEnabled(false);
    EventManager::BlockHud(true);

    // The second piece tries only if the first found nothing. It starts from the original board,
    // because a failed CheckMatch swaps the elements back.
    if (_swapTokens(secondToken, ignoreMode) || secondToken._swapTokens(*this, ignoreMode))
        return true;
    ShowDeniedMoveAttempt(secondToken);
    // A tutorial whose match is no longer on the board would otherwise wait for it for ever.
    onStartSwap(this);
    return false;
}

bool SolidToken::_swapTokens(SolidToken& secondToken, bool ignoreMode) {
    return CheckMerge(secondToken, ignoreMode) || CheckMatch(secondToken, ignoreMode);
}

bool SolidToken::CheckMerge(SolidToken& secondToken, bool ignoreMode) {
    const auto merge = TokenMergeProcessor::getMergeResult(*this, secondToken);
    // In free switch mode a possible merge is passed over, and CheckMatch then swaps the two like
    // ordinary pieces.
    if (!merge || ignoreMode)
        return false;
    playField->SwapElements(tileX, tileY, secondToken.tileX, secondToken.tileY);
    onTokenMerge(*merge);
    onStartSwap(this);
    return true;
}

bool SolidToken::CheckMatch(SolidToken& secondToken, bool ignoreMode) {
    // The matcher reads the field, so the pieces have to change places there before it runs.
    // `tileX` and `tileY` follow later, in Swap.
    playField->SwapElements(tileX, tileY, secondToken.tileX, secondToken.tileY);
    justMoved = secondToken.justMoved = true;
    ColorMatcher colorMatcher;
    colorMatcher.init(*playField);
    colorMatcher.CheckCombinations();
    // In free switch mode the swap stands even without a match, and the move then carries no
    // combinations.
    if (!colorMatcher.haveCombinations && !ignoreMode) {
        // The cells of both pieces are still the old ones, so the same call puts the elements
        // back.
        playField->SwapElements(tileX, tileY, secondToken.tileX, secondToken.tileY);
        return false;
    }

    // Stored before the animation starts, since SwapAnimationCompleteHandler takes it from here
    // when the swap is over.
    pendingMove = {.combinations = std::move(colorMatcher.combinations),
                   .superTokens = std::move(colorMatcher.superTokens)};
    SwapWith(secondToken);
    onStartSwap(this);
    reportFirstMatch();
    return true;
}

void SolidToken::SwapWith(SolidToken& secondToken) {
    // The piece on top starts the turn, so it ends its swap last: by then an ingredient has left by its exit.
    const Point shift = secondToken.cell() - cell();
    secondToken.Swap(Point{} - shift, false);
    Swap(shift, true);
}

void SolidToken::Swap(Point shift, bool over) {
    swapOver = over;
    tileX += shift.x;
    tileY += shift.y;
    SetTargetPosition();
    swapTween = tweenLocalMove(object(), targetPosition, swapAnimationDuration);
    // Only the piece that the player moves stretches; the other one slides under it.
    if (over) {
        StartSwapAnimation(shift);
        playSound(SoundType::CANDY_MOVE);
        SetOverSortingLayer();
        AnimateSwapZ(swapZ, swapAnimationDuration);
    } else {
        setZ(0);
    }
    invoke(swapAnimationDuration, [this] {
        // Completes the move first, so the handlers find the piece in its new place even if the
        // tween has a little left.
        swapTween.complete();
        SwapAnimationEndHandler();
    });
}

void SolidToken::StartSwapAnimation(Point shift) {
    if (!AnimationDirection)
        playAnimation(AnimationTriggerType::Swap);
    else if (shift != Point{})
        playAnimation(directedSwapTrigger(shift));
}

Tween SolidToken::tweenZ(float to, float duration) {
    return tweenValue(
        this, [this] { return z(); }, [this](float value) { setZ(value); }, to, duration);
}

void SolidToken::AnimateSwapZ(float targetZ, float duration) {
    // Half the time goes up and half comes down: for a swap of 0.3 seconds, 0.15 each way. The
    // piece then returns to the normal layer.
    Sequence(this)
        .append(tweenZ(targetZ, duration / 2).ease(Ease::OutCubic))
        .append(tweenZ(0, duration / 2).ease(Ease::InCubic))
        .onComplete({this, &SolidToken::SetNormalSortingLayer});
}

void SolidToken::SwapAnimationEndHandler() {
    SwapAnimationCompleteHandler();
}

void SolidToken::SwapAnimationCompleteHandler() {
    SetNormalSortingLayer();
    onSwapAnimationComplete(this);
    // Clearing `dispatchMove` silences one swap only, as it is set again here.
    if (!dispatchMove)
        dispatchMove = true;
    else if (swapOver)
        onTokenMoved(std::exchange(pendingMove, {}));
}

// A refused swap

void SolidToken::ShowDeniedMoveAttempt(SolidToken& secondToken) {
    // CheckMatch set both marks for its trial, and they would otherwise outlive the refused swap.
    justMoved = secondToken.justMoved = false;
    // Swap has not run, so both target positions are still the home cells, and each piece can be
    // sent towards the other's.
    DeniedSwap(secondToken.targetPosition, true);
    secondToken.DeniedSwap(targetPosition, false);
}

void SolidToken::DeniedSwap(Vec3 deniedTargetPosition, bool over) {
    constexpr float half = swapAnimationDuration / 2;
    playSound(SoundType::CANDY_WRONG);
    Sequence(this)
        .append(tweenLocalMove(object(), (deniedTargetPosition + targetPosition) / 2.f, half))
        .append(tweenLocalMove(object(), targetPosition, half))
        .onComplete({this, [this] {
                         playAnimation(AnimationTriggerType::Bounce);
                         playField->levelState->endRefusedSwap();
                     }});
    if (!over) {
        setZ(0);
        return;
    }

    SetOverSortingLayer();
    AnimateSwapZ(0.3f, swapAnimationDuration);
    // Tilts only in a sideways swap, by 17 degrees with the sign of the direction, and straightens
    // on the way back.
    if (const float towards = deniedTargetPosition.x - targetPosition.x; towards != 0) {
        Sequence(this)
            .append(tweenAngle(object(), std::copysign(DENIED_TILT_DEGREES, towards), half))
            .append(tweenAngle(object(), 0, half));
    }
}

// The pulse of a selected piece

void SolidToken::StartSelectAnimation() {
    playAnimation(AnimationTriggerType::Bounce);
    PlaySelectAnimation();
}

void SolidToken::PlaySelectAnimation() {
    // The old pulse must go before a new one starts, or two would drive the same depth. Each
    // sequence starts the next when it completes, so the pulse goes on until selectTween is
    // killed.
    selectTween.kill();
    selectTween = Sequence(this)
                      .append(tweenZ(0.25f, SELECT_PULSE_SECONDS).ease(Ease::OutCubic))
                      .append(tweenZ(0.1f, SELECT_PULSE_SECONDS).ease(Ease::InCubic))
                      .onComplete({this, &SolidToken::PlaySelectAnimation});
}

void SolidToken::StopSelectAnim() {
    selectTween.kill();
    // Killing the pulse leaves the piece at whatever depth it had reached, so it is brought back
    // to 0.
    selectTween = tweenZ(0, 0.15f).ease(Ease::Linear);
}

// The reshuffle

void SolidToken::StartMixAnimation(OnComplete completeCallback) {
    mixCompleteCallback = std::move(completeCallback);
    // A random wait of 0 to 3 animation steps keeps the pieces from all taking off together.
    invoke(&SolidToken::_StartMixAnimation, Random::range(0.f, 3.f) * LevelConfig::animationDuration);
}

void SolidToken::_StartMixAnimation() {
    SetOverSortingLayer();
    SetTargetPosition();
    // The start is captured once, so the path is measured from where the piece stood and not from
    // its moving position.
    const auto move = [this, from = position()](float t) { setPosition(math::lerp(from, targetPosition, t)); };
    AnimateSwapZ(1, MIX_SECONDS);
    tweenValue(this, 0.f, 1.f, MIX_SECONDS, move)
        .ease(Ease::InOutCubic)
        .onComplete({this, [this] {
                         playAnimation(AnimationTriggerType::Bounce);
                         // The callback is taken out before it is called, so it can start another
                         // mix without its new callback being wiped.
                         std::exchange(mixCompleteCallback, nullptr)();
                     }});
}

} // namespace Match3Core::Level::Tokens
