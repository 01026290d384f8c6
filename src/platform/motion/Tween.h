#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Math.h"
#include "platform/motion/Ease.h"

class Renderer;
class SceneObject;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a running change of a value. The tween runs whether or not the handle is kept, also while its object is
/// inactive; it is dropped, without completing, when its target dies.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    /// Out-quad unless set.
    Tween ease(Ease curve) const;
    /// From progress to value; the result is not clamped.
    Tween ease(std::function<float(float)> curve) const;
    Tween delay(float duration) const;
    /// -1 loops for ever.
    Tween loops(int count, LoopType type = LoopType::Restart) const;
    Tween onStart(OnComplete callback) const;
    Tween onUpdate(OnComplete callback) const;
    Tween onComplete(OnComplete callback) const;

    bool isActive() const;
    /// Stops where it is and runs no completion.
    void kill() const;
    /// Jumps to the end and completes now.
    void complete() const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> state_;
};

/// Tweens and calls on one time line. Fill it in the frame in which it is made.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    Sequence append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence join(const Tween& tween) const;
    Sequence insert(float time, const Tween& tween) const;
    Sequence appendInterval(float duration) const;
    Sequence appendCallback(OnComplete callback) const;
    Sequence insertCallback(float time, OnComplete callback) const;
};

// Each of these reads its start value when it first moves.
Tween tweenMove(SceneObject& target, Vec3 to, float duration);
Tween tweenMoveX(SceneObject& target, float to, float duration);
Tween tweenMoveY(SceneObject& target, float to, float duration);
Tween tweenLocalMove(SceneObject& target, Vec3 to, float duration);
Tween tweenLocalMoveX(SceneObject& target, float to, float duration);
Tween tweenScale(SceneObject& target, Vec3 to, float duration);
Tween tweenScale(SceneObject& target, float to, float duration);
/// The local angle, straight to `degrees`: 360 from 0 is a whole turn.
Tween tweenAngle(SceneObject& target, float degrees, float duration);
Tween tweenOpacity(SceneObject& target, float to, float duration);
Tween tweenAnchoredPosition(SceneObject& target, Vec2 to, float duration);
Tween tweenSizeDelta(SceneObject& target, Vec2 to, float duration);
Tween tweenColor(Renderer& target, Color to, float duration);
Tween tweenFade(Renderer& target, float alpha, float duration);
Tween tweenValue(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween tweenValue(Owner owner, float from, float to, float duration, std::function<void(float)> set);

/// Kills the tweens and sequences whose target or owner is `target`. A renderer is another target than its object.
void killTweens(const Object& target);
bool isTweening(const Object& target);
