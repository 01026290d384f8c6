/*
 * Gives a piece its place on the board, its raised view and its removal cycle. Recycle drops the
 * timers, tweens and flags of the previous life and leaves the piece transparent on its cell,
 * until StartAwakeTween shows it. Remove changes the board at once but does not itself start the
 * death; StartRemoveTween schedules that and the report as separate timed calls. Kill deactivates
 * the object, or launches the flight to a goal if InitOrderAnimation has claimed the piece.
 */
#include "pieces/tokens/BasicToken.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "net/Register.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/motion/DieExplosionComponent.h"
#include "pieces/motion/JumpAnimationComponent.h"
#include "pieces/obstacles/ElementToClear.h"
#include "pieces/tokens/AnimationTriggerType.h"
#include "pieces/tokens/IReactorToken.h"
#include "pieces/views/EffectViews.h"
#include "pieces/views/PieceViews.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/Managers.h"

namespace Match3Core::Level::Tokens {

namespace {
constexpr float APPEAR_JUMP_SPEED = 50;
constexpr float EXPLOSION_DEATH_SECONDS = 2.8f;
constexpr float SHADOW_ALPHA = 0.8f;
constexpr int RESTING_ORDER = 2;
} // namespace

float BasicToken::calculateX(int column) {
    return LevelConfig::TILE_WIDTH * static_cast<float>(column);
}

// Rows count downwards while y grows upwards, so row 3 lies at -3 * TILE_HEIGHT.
float BasicToken::calculateY(int row) {
    return LevelConfig::TILE_HEIGHT * static_cast<float>(-row);
}

Vec3 BasicToken::cellPosition(Point place) {
    return {calculateX(place.x), calculateY(place.y), 0};
}

// A colour bomb (10) compared with a blocker remover (30) gives -20, so the bomb fires first.
int BasicToken::compareActivationPriority(const BasicToken& x, const BasicToken& y) {
    return x.activationPriority - y.activationPriority;
}

void BasicToken::awake() {
    collectRenderers();
    shadowSR = shadow ? shadow->get<SpriteRenderer>() : nullptr;
    jumpComponent = &object().add<JumpAnimationComponent>(*this);
    jumpComponent->setEnabled(false);
}

void BasicToken::onEnable() {
    setPosition(targetPosition);
}

void BasicToken::update() {
    if (!removeAnimation || explosionDieAnimation)
        return;
    // The lerp aims at 0.4 but is cut off once z reaches 0.2, so the rise does not creep towards
    // its target. At 60 frames a second the first step from 0 is 0.4 * 5 / 60, about 0.033.
    if (_z < 0.2f)
        setZ(math::lerp(_z, 0.4f, Time::deltaTime * 5));
    if (shadowSR)
        shadowSR->color.a = math::lerp(shadowSR->color.a, 0.f, Time::deltaTime * 12);
}

void BasicToken::onDisable() {
    onDispose(this);
}

// Pending calls go first, since a Kill left from the previous life would deactivate the reused
// piece. The flags are cleared before the view is reset, because SetNormalSortingLayer does
// nothing while the piece still counts as flying to a goal. The sprite is picked after setColor
// because it depends on color().
void BasicToken::Recycle(const RecycleParams& recycleParams) {
    cancelInvoke();
    stopMotion();
    resetState();
    SetPlayField(recycleParams.playField);
    tileX = recycleParams.tileX;
    tileY = recycleParams.tileY;
    setColor(recycleParams.color);
    mainRenderer->sprite = tokenSprite(tokenType(), color());
    resetView();
}

void BasicToken::SetPlayField(PlayField* board) {
    playField = board;
}

// Of the events, only onRemoveAnimationOver loses its listeners here; the others keep theirs, and
// the count of reservations is left alone as well.
void BasicToken::resetState() {
    onRemoveAnimationOver.clear();
    touchEnabled = visible = true;
    justMoved = removed = _activated = false;
    removeAnimation = explosionDieAnimation = removeAnimationIsComplete = noRemoveTween = false;
    orderItemAnimation = orderFlightStarted = ignoreAlphaChangeForZ = false;
    removeAnimationType = RemoveAnimationType::STANDARD;
}

void BasicToken::resetView() {
    if (object().parent() != playField->tokensContainer)
        object().setParent(playField->tokensContainer);
    object().setScale(1);
    object().setAngle(0);
    sprite->setActive(true);
    if (shadow)
        shadow->setActive(true);
    resetAnimations();
    SetNormalSortingLayer();
    // Writing the field is enough, because setPosition below ends up in setZ(_z), which applies
    // the height to sprite and shadow.
    _z = 0;
    SetTargetPosition();
    setPosition(targetPosition);
    // Comes after setPosition, whose setZ may derive the shadow's alpha from the _alpha of the
    // previous life.
    setAlpha(0);
}

void BasicToken::stopMotion() {
    killTweens(object());
    killTweens(*this);
    stopJump();
    // The component and its particles are created together, so one test covers both.
    if (explosionComponent) {
        explosionComponent->setEnabled(false);
        dieExplosionParticles->setActive(false);
    }
}

TokenFactory& BasicToken::tokenFactory() const {
    return *playField->tokenFactory;
}

// The view

void BasicToken::setPosition(Vec3 value) {
    object().setLocalPosition(value);
    // The sprite's offset depends on where the piece stands, so it is worked out again after each
    // move, even at an unchanged height.
    setZ(_z);
    // Lower pieces cover higher ones.
    const int order = -static_cast<int>(value.y * 100) - static_cast<int>(value.x * 10);
    // At (2, -3) the order is 300 - 20 = 280, and the shadow gets 279. Within a row, the piece
    // further left lies in front.
    setSorting(mainRenderer->sortingLayer, order);
    if (shadowSR)
        shadowSR->sortingOrder = order - 1;
}

Vec3 BasicToken::restingWorldPosition() const {
    return object().parent()->transformPoint(targetPosition);
}

void BasicToken::setZ(float value) {
    // Once a removed piece starts to sink, its shadow stops following the height until resetState
    // clears the flag; otherwise the shadow would darken again on the way down.
    if (value < _z && removed)
        ignoreAlphaChangeForZ = true;
    _z = value;

    // A raised piece grows, and drifts away from the eye's foot at (0, -3).
    const Vec3 ground = object().position();
    // With the ground at (3, 3) and a height of 0.4 the offset is (1, 1, -1) * 0.4, and the scale
    // below becomes 1.2.
    sprite->setPosition(ground + Vec3(ground.x / 3, (ground.y + 3) / 6, -1) * value);
    sprite->setScale(1 + value / 2);
    if (shadowSR) {
        shadow->setScale(1 + value / 2);
        // The shadow weakens with height: alpha 1 at height 0.4 leaves 0.6, and it never drops
        // below 0. A fully transparent piece is passed over, so its shadow stays as setAlpha left
        // it.
        if (!ignoreAlphaChangeForZ && _alpha != 0)
            shadowSR->color.a = std::max(_alpha - value, 0.f);
    }
}

void BasicToken::setAlpha(float value) {
    _alpha = value;
    sprite->opacity = value;
    if (shadowSR)
        shadowSR->color.a = value * SHADOW_ALPHA;
}

void BasicToken::setSorting(int layer, int order) {
    for (Renderer* renderer : spritesSR)
        if (renderer)
            renderer->setSorting(layer, order);
}

void BasicToken::collectRenderers() {
    const std::vector<Renderer*> renderers = sprite->getAllInChildren<Renderer>(true);
    spritesSR.assign(renderers.begin(), renderers.end());
}

void BasicToken::SetOverSortingLayer(int layer) {
    setSorting(layer, RESTING_ORDER);
    if (shadowSR)
        shadowSR->setSorting(layer, 0);
}

void BasicToken::SetNormalSortingLayer() {
    if (isFlyingToGoal())
        return;
    setSorting(SortingLayer::Pieces, RESTING_ORDER);
    if (shadowSR)
        shadowSR->sortingLayer = SortingLayer::Shadow;
}

void BasicToken::playAnimation(std::string_view trigger) {
    if (!dying)
        for (Animator* animator : animators)
            animator->setTrigger(trigger);
}

void BasicToken::resetAnimations() {
    dying = false;
    for (Animator* animator : animators)
        animator->reset();
}

void BasicToken::Jump(float elevation, float delay) {
    if (!explosionDieAnimation && !isFlyingToGoal())
        jumpComponent->Jump(elevation, delay);
}

void BasicToken::stopJump() {
    jumpComponent->stop();
}

void BasicToken::StartAwakeTween(float delay) {
    invoke(&BasicToken::_StartAwakeTween, delay);
}

void BasicToken::_StartAwakeTween() {
    if (dying || isFlyingToGoal())
        return;
    // Tests for a piece still transparent from Recycle, so it has to run before setAlpha(1) below.
    // A piece that is already visible only jumps.
    if (_alpha == 0)
        playAnimation(AnimationTriggerType::Show);
    SetOverSortingLayer();
    setZ(0);
    setAlpha(1);
    Jump(APPEAR_JUMP_SPEED, 0);
}

void BasicToken::Illuminate() {
    if (Register::SHOW_TOKENS_HIGHLIGHT_TRAILS) {
        manager<EffectManager>().ShowIlluminateEffect(object().position());
        playAnimation(AnimationTriggerType::Action);
    }
}

// Removal

std::optional<TokenRemoveResult> BasicToken::Remove(const RemoveParams& hit) {
    removed = true;
    onStartRemoving(this);
    if (hit.removeFromMatrix)
        leaveCell();
    if (hit.affectAdjacentReactors)
        pokeAdjacentReactors(hit.delay);

    // Both look-ups below go by the piece's own coordinates, not by the board's cell, which
    // leaveCell may have emptied by now.
    TokenRemoveResult result;
    if (ElementToClear* clearTarget = playField->GetElementToClear(tileX, tileY);
        clearTarget && hit.removeClearTarget) {
        clearTarget->Remove({.delay = hit.delay});
        ++result.clearTargetsRemoved;
    }
    if (BasicToken* overhead = playField->GetOverheadElement(tileX, tileY); overhead && hit.removeOverheadElement)
        overhead->Remove({.delay = hit.delay});
    return result;
}

void BasicToken::leaveCell() {
    if (playField->holds(*this))
        playField->RemoveTokenInTile(tileX, tileY);
}

// Visits a plus shape that includes the piece's own cell: from (2, 0) the first loop pokes (1, 0),
// (2, 0), (3, 0) and the second (2, 0), (2, 1). The cast yields null for a null pointer as well as
// for a piece that is no reactor, so both are passed over.
void BasicToken::pokeAdjacentReactors(float delay) {
    const auto poke = [this, delay](int x, int y) {
        if (auto* reactor = dynamic_cast<IReactorToken*>(playField->GetToken(x, y)))
            reactor->react(delay);
    };
    for (int x = tileX - 1; x <= tileX + 1; ++x)
        poke(x, tileY);
    for (int y = std::max(0, tileY - 1); y <= tileY + 1; ++y)
        poke(tileX, y);
}

void BasicToken::reportScore(float delay, int multiplier) {
    onScore({CombinationData::single(*this, delay, multiplier)});
}

void BasicToken::StartRemoveTween(float delay, float superDelay) {
    removeAnimationIsComplete = false;
    // Without a tween, death and report happen in one call, so here superDelay postpones the
    // report too. With a tween, delay 0.2 and superDelay 0.5 start the death at 0.7, while the
    // report comes at 0.2 plus delayBeforeRemoveComplete.
    if (noRemoveTween) {
        invoke(&BasicToken::removeWithoutTween, delay + superDelay);
        return;
    }
    invoke(&BasicToken::RemoveAnimationOverHandler, delay + LevelConfig::delayBeforeRemoveComplete);
    invoke(&BasicToken::_StartRemoveTween, delay + superDelay);
}

void BasicToken::_StartRemoveTween() {
    // A piece claimed for a goal leaves here without being marked as dying and without a Kill
    // being scheduled.
    if (orderItemAnimation) {
        StartOrderAnimation();
        return;
    }
    if (removeAnimationType == RemoveAnimationType::EXPLOSION) {
        StartExplosionDieAnimation();
        playAnimation(AnimationTriggerType::DieExplosion);
        KillWithDelay(EXPLOSION_DEATH_SECONDS);
    } else {
        playAnimation(AnimationTriggerType::Die);
        KillWithDelay(LevelConfig::delayBeforeKill);
    }
    // Set after the trigger, because playAnimation ignores every trigger once `dying` is true.
    removeAnimation = dying = true;
}

void BasicToken::StartExplosionDieAnimation() {
    stopJump();
    SetOverSortingLayer();
    explosionDieAnimation = true;
    // Built at the first explosion and kept for the piece's later lives; stopMotion switches both
    // parts off again.
    if (!explosionComponent) {
        explosionComponent = &object().add<DieExplosionComponent>(*this);
        dieExplosionParticles = &makeDieExplosionParticles(*sprite);
        // The larger pieces of a tablet come from larger pictures, which do not scale what hangs under them.
        dieExplosionParticles->setScale(effectScale());
    }
    explosionComponent->StartAnimation();
    dieExplosionParticles->setActive(true);
}

void BasicToken::RemoveAnimationOverHandler() {
    finishRemoving();
}

void BasicToken::removeWithoutTween() {
    reserve(); // the report starts the refill, which must not be handed this piece in the middle of it
    Kill();
    finishRemoving();
    release();
}

void BasicToken::finishRemoving() {
    removeAnimationIsComplete = true;
    onRemoveAnimationOver(this);
}

void BasicToken::KillWithDelay(float delay) {
    invoke(&BasicToken::Kill, delay);
}

// A delayed Kill that arrives during the flight runs into the early return of StartOrderAnimation,
// so it does not deactivate the flying piece.
void BasicToken::Kill() {
    if (orderItemAnimation)
        StartOrderAnimation();
    else
        object().setActive(false);
}

// The flight to a goal

void BasicToken::InitOrderAnimation(Vec3 orderItemPosition, OrderItemAnimationComplete onComplete,
                                    OrderItem* orderItem) {
    // Has to be read before orderItemAnimation is set below: it stays true only for a flight
    // already under way, which must not start twice.
    orderFlightStarted = isFlyingToGoal();
    orderItemAnimation = true;
    auto* flight = object().get<OrderItemAnimationController>();
    if (!flight)
        flight = &object().add<OrderItemAnimationController>();
    flight->Init(orderItemPosition, std::move(onComplete), orderItem);
    // An inactive piece has had its Kill, so nothing later would launch the flight. A live one
    // waits for _StartRemoveTween or Kill to do it.
    if (!object().activeSelf()) {
        object().setActive(true);
        StartOrderAnimation();
    }
}

void BasicToken::StartOrderAnimation() {
    if (!orderItemAnimation || orderFlightStarted)
        return;
    orderFlightStarted = true;
    // Stops update() from raising the piece and fading its shadow while it flies.
    removeAnimation = false;
    // Ends tweens, jump and explosion but does not cancel pending calls, so a scheduled report of
    // the removal is left in place.
    stopMotion();
    sprite->setActive(true);
    // Also clears `dying`, so that triggers work again if the death had already begun.
    resetAnimations();
    setAlpha(1);
    object().get<OrderItemAnimationController>()->StartAnimation();
    object().setScale(1);
}

} // namespace Match3Core::Level::Tokens
