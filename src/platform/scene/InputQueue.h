#pragma once

#include "platform/core/Object.h"
#include "platform/scene/Input.h"

#include <deque>
#include <set>

class Collider;
class PointerHandler;
class SceneObject;

/// Turns the machine's events into each frame's Input, and hands the finger to controls and colliders.
class InputQueue {
public:
    void pushPointer(Vec2 point, bool isDown) { pointerEvents_.emplace_back(point, isDown); }
    void pushKey(Key key, bool isDown) { keyEvents_.emplace(key, isDown); }

    void beginFrame();
    void cancelControlPress();

    Vec2 position;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    /// A press that began on the interface stays its own, even if what it hit goes away at once.
    bool pressedOnUi = false;
    std::set<std::pair<Key, bool>> keys;

private:
    void press();
    void move();
    void release();

    std::deque<std::pair<Vec2, bool>> pointerEvents_;
    std::set<std::pair<Key, bool>> keyEvents_;
    Vec2 pressedAt_;
    Ref<PointerHandler> pressed_;
    Ref<PointerHandler> dragTarget_;
    Ref<Collider> pressedCollider_;
    bool dragging_ = false;
};
