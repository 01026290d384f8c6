#pragma once

#include "board/matching/CombinationData.h"
#include "board/matching/TokenRemoveResult.h"
#include "board/model/Point.h"
#include "board/model/RecycleParams.h"
#include "board/model/TokenTypes.h"
#include "level/hud/OrderItemAnimationController.h"
#include "services/pool/PoolObject.h"
#include "shell/views/SortingLayer.h"

class Animator;
class DieExplosionComponent;
class JumpAnimationComponent;
class Renderer;
class SpriteRenderer;
class TokenFactory;

/// One hit on a piece.
struct RemoveParams {
    /// Seconds until the hit shows. The board's matrices change at once.
    float delay = 0;
    bool removeFromMatrix = true;
    /// The special piece that takes this one's place.
    std::optional<SuperTokenData> superToken{};
    bool affectAdjacentReactors = true;
    bool removeClearTarget = true;
    /// The piece glides into this cell in place of dying where it stands.
    std::optional<Point> mergeToPoint{};
    int scoreMultiplier = 1;
    bool removeOverheadElement = true;
};

namespace Match3Core::Level::Tokens {

/// What every piece has: a cell, a view that can rise above the board, and the cycle
/// Recycle -> Remove -> onRemoveAnimationOver -> Kill, after which its pool may hand it out again.
class BasicToken : public PoolObject {
public:
    static float calculateX(int column);
    static float calculateY(int row);
    /// A cell's centre in the pieces' container.
    static Vec3 cellPosition(Point place);
    /// Negative when `x` fires before `y`.
    static int compareActivationPriority(const BasicToken& x, const BasicToken& y);

    /// Leaves the piece transparent, until its appear jump or its fall shows it.
    void Recycle(const RecycleParams& recycleParams) override;
    void SetPlayField(PlayField* board);

    virtual int tokenType() const { return TokenTypes::NONE; }
    /// Itself, if it is a piece that falls and swaps.
    virtual SolidToken* asSolid() { return nullptr; }
    virtual int color() const { return TokensColors::NONE; }
    virtual void setColor(int /*value*/) {}
    /// Whether it wears a cover.
    virtual bool blocked() const { return false; }
    /// A simple or special candy without a cover: what can be converted, overgrown or merged with.
    virtual bool isFreeCandy() const { return false; }
    virtual bool canRemoveClearTarget() const { return !removed; }
    virtual bool stopsStriped() const { return false; }
    /// Whether it waits to fire in an activation pass.
    bool activated() const { return _activated; }
    virtual void setActivated(bool value) { _activated = value; }
    Point cell() const { return {tileX, tileY}; }

    // The view

    /// In the pieces' container.
    Vec3 position() const { return object().localPosition(); }
    void setPosition(Vec3 value);
    void SetTargetPosition() { targetPosition = cellPosition(cell()); }
    /// `targetPosition` in the world.
    Vec3 restingWorldPosition() const;
    /// The elevation above the board.
    float z() const { return _z; }
    void setZ(float value);
    float alpha() const { return _alpha; }
    void setAlpha(float value);
    virtual void SetOverSortingLayer(int layer = SortingLayer::SwapOver);
    virtual void SetNormalSortingLayer();
    /// Fires an `AnimationTriggerType`. A dying piece keeps its death.
    void playAnimation(std::string_view trigger);
    void Jump(float elevation, float delay);
    /// The appear jump, after `delay`.
    virtual void StartAwakeTween(float delay);
    /// The hint glow.
    void Illuminate();

    // Removal

    /// None when the piece refuses. Otherwise it raises `onRemoveAnimationOver` later, never inside this call.
    virtual std::optional<TokenRemoveResult> Remove(const RemoveParams& hit);
    /// Its turn in an activation pass. A piece that answers true raises `onRemoveAnimationOver` later.
    virtual bool HandleTurnComplete() { return false; }
    void setRemoveAnimationType(RemoveAnimationType type) { removeAnimationType = type; }
    void KillWithDelay(float delay);
    /// Back to its pool, or off to its goal if it counts for one.
    virtual void Kill();
    /// Keeps the piece out of reuse after its death, until as many calls of `release`.
    void reserve() { ++reservations; }
    void release() { --reservations; }
    bool isReserved() const override { return reservations > 0; }

    // The flight to a goal

    /// Makes the piece fly to the goal's icon in place of dying; at once if it has died already.
    void InitOrderAnimation(Vec3 orderItemPosition, OrderItemAnimationComplete onComplete,
                            OrderItem* orderItem = nullptr);
    virtual void StartOrderAnimation();
    bool isFlyingToGoal() const { return orderItemAnimation && orderFlightStarted; }

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

    /// What its own removal scores.
    Event<const CombinationList&> onScore;
    /// Each time its object is deactivated.
    Event<BasicToken*> onDispose;
    Event<BasicToken*> onStartRemoving;
    Event<BasicToken*> onRemoveAnimationOver;

    int tileX = 0;
    int tileY = 0;
    PlayField* playField = nullptr;
    /// Where it comes to rest, in the pieces' container.
    Vec3 targetPosition;
    bool touchEnabled = true;
    bool justMoved = false;
    bool visible = true;
    bool removed = false;
    /// The piece rises while it goes.
    bool removeAnimation = false;
    bool explosionDieAnimation = false;
    bool orderItemAnimation = false;
    RemoveAnimationType removeAnimationType = RemoveAnimationType::STANDARD;
    /// The lowest fires first.
    int activationPriority = DEFAULT_ACTIVATION_PRIORITY;
    bool interruptsFurtherActivation = true;
    bool interruptsSameTypeActivation = true;

    // Set by the template.
    /// Holds all that rises with the piece.
    SceneObject* sprite = nullptr;
    SceneObject* shadow = nullptr;
    SpriteRenderer* mainRenderer = nullptr;
    /// One for passing gestures and one for lasting states, so that an armed piece still pulses after it has landed.
    std::vector<Animator*> animators;

protected:
    /// `superDelay` postpones the visible death, but not the report.
    virtual void StartRemoveTween(float delay, float superDelay);
    virtual void _StartRemoveTween();
    virtual void RemoveAnimationOverHandler();
    virtual void finishRemoving();
    virtual void _StartAwakeTween();

    TokenFactory& tokenFactory() const;
    /// Empties the piece's cell, unless another piece has taken it.
    void leaveCell();
    /// Raises `onScore` with this piece alone.
    void reportScore(float delay, int multiplier);
    void resetAnimations();
    void stopJump();
    void setSorting(int layer, int order);
    /// For a piece that has changed what it draws under `sprite`.
    void collectRenderers();

    bool ignoreAlphaChangeForZ = false;
    /// The next removal skips the death animation.
    bool noRemoveTween = false;
    bool removeAnimationIsComplete = false;

private:
    static constexpr int DEFAULT_ACTIVATION_PRIORITY = 100;

    void resetState();
    void resetView();
    void stopMotion();
    void pokeAdjacentReactors(float delay);
    void removeWithoutTween();
    void StartExplosionDieAnimation();

    float _z = 0;
    float _alpha = 1;
    bool _activated = false;
    bool dying = false;
    bool orderFlightStarted = false;
    int reservations = 0;
    std::vector<Ref<Renderer>> spritesSR;
    SpriteRenderer* shadowSR = nullptr;
    JumpAnimationComponent* jumpComponent = nullptr;
    DieExplosionComponent* explosionComponent = nullptr;
    SceneObject* dieExplosionParticles = nullptr;
};

} // namespace Match3Core::Level::Tokens
