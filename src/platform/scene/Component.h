#pragma once

#include "platform/core/Event.h"
#include "platform/motion/Routine.h"

#include <string>

class SceneObject;

/// One behaviour of a scene object. Made by SceneObject::add; object() is not there yet in the constructor.
class Component : public Object {
public:
    SceneObject& object() const { return *object_; }

    /// A disabled component gets no start and no updates, and is not drawn; its routines go on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return running_; }

    /// Once, when its object is first active.
    virtual void awake() {}
    virtual void onEnable() {}
    /// Once, before its first update.
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    /// Only after an awake. Its children are still there; objects elsewhere in the scene may be gone.
    virtual void onDestroy() {}

    /// Calls `method` later, never inside this call, also while the object is inactive.
    template <class Self, class Result>
    void invoke(Result (Self::*method)(), float delay) {
        schedule({}, delay, {static_cast<Self*>(this), method});
    }
    void invoke(std::string name, float delay, std::function<void()> function);
    void invoke(float delay, std::function<void()> function);

    template <class Self, class Result>
    void cancelInvoke(Result (Self::*method)()) {
        cancelInvoke(MethodId::of(method));
    }
    void cancelInvoke(const std::string& name);
    /// Cancels every delayed call of this component.
    void cancelInvoke();

    /// Runs `routine` up to its first wait. It ends when the object is deactivated, and does not start on an
    /// inactive one. A routine takes its arguments by value and is never a capturing lambda.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

private:
    friend class SceneObject;
    friend class World;

    using Object::markDead;

    void schedule(std::string name, float delay, OnComplete call);
    void cancelInvoke(const MethodId& method);
    /// Brings awake, onEnable and onDisable up to date with the object.
    void refresh();
    /// Runs onDisable and onDestroy, once.
    void retire();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool assembled_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool running_ = false;
    bool hasRoutines_ = false;
};

/// Calls `callback` after `delay` seconds, never inside this call. Ties run in scheduling order.
void delayCall(float delay, OnComplete callback);
/// Cancels the delayed calls that belong to `owner`.
void cancelDelayedCalls(const Object* owner);
