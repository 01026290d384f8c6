/*
 * Keeps a component's callbacks in step with its own switch and its object's state, and ties
 * delayed calls and routines to their owner. refresh compares the wanted state with `running_`, so
 * it can be called at any time and reports only changes.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::refresh() {
    if (!assembled_ || !isAlive())
        return;
    if (object_->activeInHierarchy() && !awoken_) {
        awoken_ = true;
        awake();
    }
    if (!object_->activeInHierarchy())
        stopAllRoutines();
    // The state is read again because awake may have destroyed, disabled or deactivated this
    // component.
    const bool shouldRun = isAlive() && enabled_ && object_->activeInHierarchy();
    if (shouldRun == std::exchange(running_, shouldRun))
        return;
    if (!shouldRun) {
        onDisable();
        return;
    }
    if (!started_)
        World::current().startLater(*this);
    onEnable();
}

void Component::retire() {
    // Cleared first, so that a refresh set off by the callbacks below returns at once and cannot
    // enable the component again.
    assembled_ = false;
    if (std::exchange(running_, false))
        onDisable();
    if (std::exchange(awoken_, false))
        onDestroy();
}

void Component::invoke(std::string name, float delay, std::function<void()> function) {
    schedule(std::move(name), delay, {this, std::move(function)});
}

void Component::invoke(float delay, std::function<void()> function) {
    invoke({}, delay, std::move(function));
}

void Component::schedule(std::string name, float delay, OnComplete call) {
    World::current().delayedCalls.schedule(delay, {std::move(name), std::move(call)});
}

void Component::cancelInvoke(const MethodId& method) {
    World::current().delayedCalls.cancelIf(
        [&](const DelayedCalls::Call& call) { return call.callback.is(this, method); });
}

void Component::cancelInvoke(const std::string& name) {
    World::current().delayedCalls.cancelIf(
        [&](const DelayedCalls::Call& call) { return call.callback.belongsTo(this) && call.name == name; });
}

void Component::cancelInvoke() {
    cancelDelayedCalls(this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!isAlive() || !object_->activeInHierarchy())
        return {};
    // Must be set before the start: the routine runs at once up to its first wait, and if it
    // deactivates its object there, stopAllRoutines has to find the flag up.
    hasRoutines_ = true;
    return World::current().routines.start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    if (std::exchange(hasRoutines_, false))
        World::current().routines.stopAll(*this);
}

void delayCall(float delay, OnComplete callback) {
    World::current().delayedCalls.schedule(delay, {{}, std::move(callback)});
}

void cancelDelayedCalls(const Object* owner) {
    World::current().delayedCalls.cancelIf(
        [owner](const DelayedCalls::Call& call) { return call.callback.belongsTo(owner); });
}
