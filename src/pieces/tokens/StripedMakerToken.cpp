#include "pieces/tokens/StripedMakerToken.h"

#include "board/PlayField.h"
#include "board/matching/TokenRemover.h"
#include "level/LevelConfig.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/effects/StripedMakerEffect.h"
#include "pieces/tokens/StripedCandyDirection.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "services/sound/SoundManager.h"
#include "shell/Managers.h"

namespace Match3Core::Level::Tokens {

namespace {

constexpr Point allDirections[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr int SHORT_PASS_STEPS = 3;
constexpr int LONG_PASS_STEPS = 9;
constexpr float ROLL_DELAY = 1;
constexpr float STEP_SECONDS = 0.2f;

Point generateRandomDirection() {
    return allDirections[Random::range(0, static_cast<int>(std::size(allDirections)))];
}

/// The column and the row, well off the board, at which a roll ends.
int GetTargetPointX(int shiftX) {
    return shiftX > 0 ? 14 : -6;
}

int GetTargetPointY(int shiftY) {
    return shiftY > 0 ? 15 : -6;
}

} // namespace

void StripedMakerToken::Recycle(const RecycleParams& recycleParams) {
    SolidToken::Recycle(recycleParams);
    activationPriority = 40;
    setSecondToken(nullptr);
    firesAfterSwap = hitIsUnreported = hasLeapt = false;
    hitMultiplier = 1;
    setActivated(recycleParams.param.activated);
    if (recycleParams.param.animateAppear.value_or(false))
        StartAwakeTween(0);
}

void StripedMakerToken::update() {
    SolidToken::update();
    // It fades from its hit, and once it has fired it goes on fading until it is gone, also over a cell that nothing
    // refills.
    if (activated() || hasLeapt)
        setAlpha(math::lerp(alpha(), 0.f, Time::deltaTime * 6));
}

void StripedMakerToken::setSecondToken(SolidToken* partner) {
    secondToken = partner;
    partnerType = partner ? partner->tokenType() : TokenTypes::NONE;
    if (partner)
        shift = partner->cell() - cell();
}

// The swap, the hit and the leap

bool StripedMakerToken::CheckMatch(SolidToken& partner, bool freeSwitch) {
    firesAfterSwap = !freeSwitch;
    setSecondToken(freeSwitch ? nullptr : &partner);
    playField->SwapElements(tileX, tileY, partner.tileX, partner.tileY);
    justMoved = partner.justMoved = true;
    SwapWith(partner);
    onStartSwap(this);
    return true;
}

void StripedMakerToken::SwapAnimationCompleteHandler() {
    if (!std::exchange(firesAfterSwap, false)) {
        SolidToken::SwapAnimationCompleteHandler();
        return;
    }
    _remove();
    onTokenMoved({.tokensToRemove = {secondToken}});
}

std::optional<TokenRemoveResult> StripedMakerToken::Remove(const RemoveParams& hit) {
    if (CheckRemoved() || activated() || hasLeapt)
        return std::nullopt;
    if (blocked())
        return takeCoverOff(hit.delay, true);
    setActivated(true);
    hitIsUnreported = true;
    hitMultiplier = hit.scoreMultiplier;
    invoke(&StripedMakerToken::_remove, hit.delay);
    invoke(&StripedMakerToken::OnRemoveAnimationCompleteDispatch, hit.delay + 0.3f * LevelConfig::animationDuration);
    // It scores itself when it leaps, so that the removal that hit it does not score it again.
    return TokenRemoveResult{.addsScore = false};
}

void StripedMakerToken::OnRemoveAnimationCompleteDispatch() {
    hitIsUnreported = false;
    onRemoveAnimationOver(this);
}

void StripedMakerToken::_remove() {
    onScore({CombinationData({.tokens = {this}, .multiplier = hitMultiplier})});
    if (!secondToken) {
        Log::warning("SECOND TOKEN = NULL");
        shift = generateRandomDirection();
    } else if (auto* otherMaker = dynamic_cast<StripedMakerToken*>(secondToken)) {
        otherMaker->setSecondToken(this);
    }

    setActivated(true);
    hasLeapt = ignoreAlphaChangeForZ = true;
    Jump(40, 0);
    leaveCell();
    stripedMakerEffect = manager<EffectManager>().AddStripedMakerEffect(restingWorldPosition());
}

// The passes

bool StripedMakerToken::HandleTurnComplete() {
    if (!activated())
        return false;
    if (!hasLeapt) {
        cancelInvoke(&StripedMakerToken::_remove);
        _remove();
    }
    setActivated(false);
    createdTokens.clear();
    wheelRollingIsComplete = false;
    startPass(cell(), !hasStrongPartner() && partnerType != TokenTypes::STRIPED_CANDY);
    return true;
}

void StripedMakerToken::startPass(Point firstCell, bool isLast) {
    pass = {.stepsLeft = hasStrongPartner() ? LONG_PASS_STEPS : SHORT_PASS_STEPS, .isLast = isLast};
    stripedMakerEffect->GoToPosition(rollTarget(shift), ROLL_DELAY, {this, &StripedMakerToken::wheelRollComplete});
    walk = startRoutine(CreateStripedTokens(firstCell));
}

Routine StripedMakerToken::CreateStripedTokens(Point firstCell) {
    co_await seconds(ROLL_DELAY);

    // Empty cells cost no step until the walk has met its first piece.
    Point next = firstCell;
    while (isOnBoard(next.x, next.y) && !playField->GetTileDataFromMatrix(next.x, next.y)->exists &&
           !isMeetingCell(next))
        next = next + shift;
    for (; pass.stepsLeft > 0 && isOnBoard(next.x, next.y) && !isMeetingCell(next); --pass.stepsLeft) {
        ChangeToken(next);
        next = next + shift;
        co_await seconds(STEP_SECONDS);
    }

    // Over the right or the lower edge it fires its pieces even with a pass to come; over the others it leaves that
    // to the wheel.
    const bool ranOut = pass.stepsLeft > 0 && !isOnBoard(next.x, next.y);
    if (ranOut ? shift.x + shift.y > 0 : pass.isLast)
        RemoveCreatedTokens();
    endWalk();
}

void StripedMakerToken::endWalk() {
    pass.walkHasEnded = true;
    continueAfterPass();
}

void StripedMakerToken::ChangeToken(Point place) {
    const BasicToken* old = playField->GetToken(place.x, place.y);
    if (!old || !old->isFreeCandy() || std::count(createdTokens.begin(), createdTokens.end(), old) > 0)
        return;
    const int newColor = std::max(old->color(), 0);
    const int type = partnerType == TokenTypes::FOILED_CANDY ? TokenTypes::FOILED_CANDY : TokenTypes::STRIPED_CANDY;
    const int across = shift.x != 0 ? StripedCandyDirection::VERTICAL : StripedCandyDirection::HORIZONTAL;
    manager<EffectManager>().AddSpecRemoveEffect(old->restingWorldPosition(), newColor);
    playField->RemoveTokenInTile(place.x, place.y, true, 0);
    createdTokens.push_back(playField->AddToken(type, place.x, place.y, newColor, false, false, {.direction = across}));
}

void StripedMakerToken::wheelRollComplete() {
    pass.wheelHasArrived = true;
    if (pass.isLast && !pass.walkHasEnded) {
        // The last walk ends where its wheel has got to, whatever steps it had left.
        walk.stop();
        endWalk();
        return;
    }
    // A first walk goes on to its last step. The second walks the same line on the same count from the trailing
    // edge, so it cannot start before this one has ended.
    continueAfterPass();
}

void StripedMakerToken::continueAfterPass() {
    if (!pass.walkHasEnded || !pass.wheelHasArrived)
        return;
    if (!pass.isLast) {
        RollMergedWithStriped();
        return;
    }
    visible = false;
    wheelRollingIsComplete = true;
    RemoveCreatedTokens();
    if (!hasVictimsLeft())
        finishRemoving();
}

void StripedMakerToken::RollMergedWithStriped() {
    playSound(SoundType::SNAKES_GO);
    stripedMakerEffect = manager<EffectManager>().AddStripedMakerEffect(rollTarget(Point{} - shift));
    startPass(shift.x != 0 ? Point{GetFirstExistX(-shift.x), tileY} : Point{tileX, GetFirstExistY(-shift.y)}, true);
}

void StripedMakerToken::RemoveCreatedTokens() {
    tokenRemover().RemoveTokens(std::exchange(createdTokens, {}), {.delay = 4 * LevelConfig::animationDuration,
                                                                   .delayIncrement = 2 * LevelConfig::animationDuration,
                                                                   .ignoreImmuneToRemoval = true});
    tokenRemover().onTokensRemoved.reattach(this, &StripedMakerToken::createdTokensRemoved);
}

void StripedMakerToken::createdTokensRemoved() {
    if (wheelRollingIsComplete)
        finishRemoving();
}

void StripedMakerToken::finishRemoving() {
    SolidToken::finishRemoving();
    Kill();
}

void StripedMakerToken::Kill() {
    // It may be converted between a hit and its turn to fire.
    cancelInvoke(&StripedMakerToken::_remove);
    setActivated(false);
    if (stripedMakerEffect)
        stripedMakerEffect->object().destroy();
    SolidToken::Kill();
}

// The line

Vec3 StripedMakerToken::rollTarget(Point direction) const {
    if (direction.x != 0)
        return playField->TileToGlobal(GetTargetPointX(direction.x), tileY);
    return playField->TileToGlobal(tileX, GetTargetPointY(direction.y));
}

int StripedMakerToken::GetFirstExistX(int side) const {
    return (side > 0 ? firstTile({BOARD_SIZE - 1, tileY}, {-1, 0}) : firstTile({0, tileY}, {1, 0})).x;
}

int StripedMakerToken::GetFirstExistY(int side) const {
    return (side > 0 ? firstTile({tileX, BOARD_SIZE - 1}, {0, -1}) : firstTile({tileX, 0}, {0, 1})).y;
}

Point StripedMakerToken::firstTile(Point from, Point step) const {
    while (isOnBoard(from.x, from.y) && !playField->hasTile(from.x, from.y))
        from = from + step;
    return from;
}

bool StripedMakerToken::isMeetingCell(Point place) const {
    return pass.isLast && hasStrongPartner() && place == cell();
}

bool StripedMakerToken::hasStrongPartner() const {
    return partnerType == TokenTypes::FOILED_CANDY || partnerType == TokenTypes::COLOR_BOMB ||
           partnerType == TokenTypes::STRIPED_MAKER;
}

} // namespace Match3Core::Level::Tokens
