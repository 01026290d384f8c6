/*
 * Builds tweens and sequences, and registers them with the current world. Each tween function
 * supplies a way to read the start value and a way to set the present one, which tweenTo joins
 * into the function that the state applies. Tween is a handle on shared state, so the chained
 * calls all configure the same tween through copies. A Sequence is a tween without a value of its
 * own, whose parts sit at start times on its timeline. Configure a part fully before adding it,
 * because its length is taken at that moment.
 */
#include "platform/motion/Tween.h"

#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace {

template <class Value, class Get, class Set>
Tween tweenTo(Owner owner, Value to, float duration, Get get, Set set) {
    // The outer function reads the start value when it is called, and the inner one keeps it for
    // the steps that follow. At 1 it sets `to` itself, so rounding can't leave the value slightly
    // off.
    return Tween(World::current().tweens.add(std::move(owner), duration, [=]() -> TweenState::Apply {
        return [from = Value(get()), to, set](float t) { set(t == 1 ? to : math::lerpUnclamped(from, to, t)); };
    }));
}

template <class Value>
Tween tweenField(Object& target, Value& field, Value to, float duration) {
    // The lambdas keep a reference to the field, so it must live as long as `target`, which is the
    // tween's owner.
    return tweenTo(
        &target, to, duration, [&field] { return field; }, [&field](Value value) { field = value; });
}

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

Tween tweenPosition(SceneObject& target, Getter get, Setter set, Vec3 to, float duration) {
    return tweenTo(&target, to, duration, std::bind_front(get, &target), std::bind_front(set, &target));
}

Tween tweenAxis(SceneObject& target, Getter get, Setter set, int axis, float to, float duration) {
    // Reads the whole position back on each step and replaces one axis, so that tweens of X and Y
    // can run on one object together.
    const auto setAxis = [&target, get, set, axis](float value) {
        Vec3 position = (target.*get)();
        position[axis] = value;
        (target.*set)(position);
    };
    return tweenTo(
        &target, to, duration, [&target, get, axis] { return (target.*get)()[axis]; }, setAxis);
}

} // namespace

Tween Tween::ease(Ease curve) const {
    state_->ease = curve;
    return *this;
}

Tween Tween::ease(std::function<float(float)> curve) const {
    state_->customEase = std::move(curve);
    return *this;
}

Tween Tween::delay(float duration) const {
    state_->delay = std::max(duration, 0.f);
    return *this;
}

Tween Tween::loops(int count, LoopType type) const {
    // A count of 0 means one pass. Negative counts are kept as they are, and complete treats them
    // as one pass.
    state_->loops = count == 0 ? 1 : count;
    state_->loopType = type;
    return *this;
}

Tween Tween::onStart(OnComplete callback) const {
    state_->onStart = std::move(callback);
    return *this;
}

Tween Tween::onUpdate(OnComplete callback) const {
    state_->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::onComplete(OnComplete callback) const {
    state_->onComplete = std::move(callback);
    return *this;
}

bool Tween::isActive() const {
    return state_ && state_->isActive();
}

void Tween::kill() const {
    // The copy keeps the state alive during the call, even if that destroys this handle.
    if (const auto state = state_)
        state->kill();
}

void Tween::complete() const {
    if (const auto state = state_) {
        // Must come before the total length is taken: a negative count becomes 1, while 3 stays 3.
        state->loops = std::max(state->loops, 1);
        state->advanceTo(state->totalLength());
    }
}

Sequence::Sequence(Owner owner) : Tween(World::current().tweens.add(std::move(owner), 0, {})) {}

Sequence Sequence::append(const Tween& tween) const {
    // The old end becomes the start for this tween and for the joins after it. Appending lengths
    // 0.5 and 0.3 and then joining one of 1 gives the starts 0, 0.5 and 0.5, and a duration of
    // 1.5.
    state_->lastAppendedAt = state_->duration;
    return join(tween);
}

Sequence Sequence::join(const Tween& tween) const {
    return insert(state_->lastAppendedAt, tween);
}

Sequence Sequence::insert(float time, const Tween& tween) const {
    tween.state_->inSequence = true;
    auto& parts = state_->parts;
    // Keeps the parts sorted by start; those with equal starts stay in the order they were added.
    parts.insert(std::ranges::upper_bound(parts, time, {}, &TweenState::Part::start), {time, tween.state_});
    // A part that ends inside the sequence leaves the duration alone. A delay or loop count given
    // to the part later isn't seen here.
    state_->duration = std::max(state_->duration, time + tween.state_->totalLength());
    return *this;
}

Sequence Sequence::appendInterval(float duration) const {
    // The gap counts as the last appended item, so a join after it starts together with the gap,
    // not at its end.
    state_->lastAppendedAt = state_->duration;
    state_->duration += std::max(duration, 0.f);
    return *this;
}

Sequence Sequence::appendCallback(OnComplete callback) const {
    // Leaves lastAppendedAt alone, so a join after this still starts with the last appended tween
    // or gap.
    return insertCallback(state_->duration, std::move(callback));
}

Sequence Sequence::insertCallback(float time, OnComplete callback) const {
    // The callback is the completion of a tween of length 0 that has no owner and isn't registered
    // with the world; the sequence's parts hold it.
    return insert(time, Tween(std::make_shared<TweenState>(Owner::none(), 0, nullptr)).onComplete(std::move(callback)));
}

Tween tweenMove(SceneObject& target, Vec3 to, float duration) {
    return tweenPosition(target, &SceneObject::position, &SceneObject::setPosition, to, duration);
}

Tween tweenMoveX(SceneObject& target, float to, float duration) {
    return tweenAxis(target, &SceneObject::position, &SceneObject::setPosition, 0, to, duration);
}

Tween tweenMoveY(SceneObject& target, float to, float duration) {
    return tweenAxis(target, &SceneObject::position, &SceneObject::setPosition, 1, to, duration);
}

Tween tweenLocalMove(SceneObject& target, Vec3 to, float duration) {
    return tweenPosition(target, &SceneObject::localPosition, &SceneObject::setLocalPosition, to, duration);
}

Tween tweenLocalMoveX(SceneObject& target, float to, float duration) {
    return tweenAxis(target, &SceneObject::localPosition, &SceneObject::setLocalPosition, 0, to, duration);
}

Tween tweenScale(SceneObject& target, Vec3 to, float duration) {
    return tweenField(target, target.localScale, to, duration);
}

Tween tweenScale(SceneObject& target, float to, float duration) {
    return tweenScale(target, Vec3(to), duration);
}

Tween tweenAngle(SceneObject& target, float degrees, float duration) {
    // The angle is a plain number here: from 350 to 10 it turns back by 340 degrees, not on by 20.
    return tweenTo(&target, degrees, duration, std::bind_front(&SceneObject::angle, &target),
                   std::bind_front(&SceneObject::setAngle, &target));
}

Tween tweenOpacity(SceneObject& target, float to, float duration) {
    return tweenField(target, target.opacity, to, duration);
}

Tween tweenAnchoredPosition(SceneObject& target, Vec2 to, float duration) {
    return tweenField(target, target.rect().anchoredPosition, to, duration);
}

Tween tweenSizeDelta(SceneObject& target, Vec2 to, float duration) {
    return tweenField(target, target.rect().sizeDelta, to, duration);
}

Tween tweenColor(Renderer& target, Color to, float duration) {
    return tweenField(target, target.color, to, duration);
}

Tween tweenFade(Renderer& target, float alpha, float duration) {
    // Touches alpha alone, but tweenColor writes alpha too, so while both run on one renderer the
    // later write wins.
    return tweenField(target, target.color.a, alpha, duration);
}

Tween tweenValue(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return tweenTo(std::move(owner), to, duration, std::move(get), std::move(set));
}

Tween tweenValue(Owner owner, float from, float to, float duration, std::function<void(float)> set) {
    // The getter returns a fixed number, so this form never reads the value that it drives.
    return tweenValue(
        std::move(owner), [from] { return from; }, std::move(set), to, duration);
}

void killTweens(const Object& target) {
    World::current().tweens.anyOf(target, [](TweenState& tween) {
        tween.kill();
        // Answering false keeps the search going, so the tweens after the first match are killed
        // as well.
        return false;
    });
}

bool isTweening(const Object& target) {
    return World::current().tweens.anyOf(target, [](TweenState&) { return true; });
}
