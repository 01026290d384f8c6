/*
 * Turns queued pointer and key events into the state of one frame, and routes a finger from press
 * to release. beginFrame takes in events up to the first press or release, so a tap that came in
 * whole is spread over two frames. A press chooses its targets once, and the later moves and the
 * release go to those targets, wherever the finger is by then.
 */
#include "platform/scene/InputQueue.h"

#include "platform/Engine.h"
#include "platform/render/Stage.h"
#include "platform/scene/Collider.h"
#include "platform/ui/Graphic.h"

namespace {

constexpr float DRAG_THRESHOLD = 12;

// Climbs from the graphic to the nearest active handler. With `forDrag` it passes over those that
// want no drags, so a press can belong to a button while the drag belongs to a list around it.
PointerHandler* handlerOf(const Graphic* graphic, bool forDrag) {
    for (SceneObject* object = graphic ? &graphic->object() : nullptr; object; object = object->parent()) {
        auto* handler = object->get<PointerHandler>();
        if (handler && handler->isActiveAndEnabled() && (!forDrag || handler->wantsDrag()))
            return handler;
    }
    return nullptr;
}

Collider* listeningColliderAt(Vec2 point) {
    for (Collider* collider : Collider::allAt(point))
        if (collider->onPress || collider->onRelease || collider->onClick)
            return collider;
    return nullptr;
}

InputQueue& queue() {
    return Engine::current().input();
}

} // namespace

void InputQueue::beginFrame() {
    // Each key is paired with its direction, so a key that went down and up between two frames
    // shows as both.
    keys = std::exchange(keyEvents_, {});
    wentDown = wentUp = false;
    bool moved = false;
    while (!pointerEvents_.empty() && !wentDown && !wentUp) {
        const auto [point, isDown] = pointerEvents_.front();
        // The last stretch of a quick swipe gets a frame of its own, or the game would never see the finger there.
        if (held && !isDown && moved)
            break;
        pointerEvents_.pop_front();
        moved = moved || point != position;
        position = point;
        wentDown = isDown && !held;
        wentUp = held && !isDown;
        held = isDown;
    }
    if (wentDown)
        press();
    else if (wentUp)
        release();
    else if (held)
        move();
}

void InputQueue::press() {
    const Graphic* hit = Stage::graphicAt(position);
    pressedOnUi = hit;
    pressedAt_ = position;
    dragging_ = false;
    pressed_ = handlerOf(hit, false);
    dragTarget_ = handlerOf(hit, true);
    // A graphic that was hit shields the colliders behind it, even when no handler was found for
    // it.
    pressedCollider_ = hit ? nullptr : listeningColliderAt(position);
    if (pressed_)
        pressed_->onPointerDown(position);
    else if (pressedCollider_)
        pressedCollider_->onPress();
}

void InputQueue::move() {
    if (!dragTarget_ || !dragTarget_->isActiveAndEnabled())
        return;
    if (dragging_) {
        dragTarget_->onDrag(position);
    } else if (glm::distance(position, pressedAt_) > DRAG_THRESHOLD) {
        dragging_ = true;
        dragTarget_->onDragBegin(position);
        // The pressed control is let go without a click, and being cleared it gets none on release
        // either. If it is also the drag target, it goes on receiving the drag.
        if (PointerHandler* handler = std::exchange(pressed_, nullptr))
            handler->onPointerUp();
    }
}

void InputQueue::cancelControlPress() {
    if (PointerHandler* handler = std::exchange(pressed_, nullptr))
        handler->onPointerUp();
}

void InputQueue::release() {
    // Looked up before the callbacks below, which may move or remove what lies under the finger.
    const Graphic* hit = Stage::graphicAt(position);
    if (PointerHandler* handler = std::exchange(dragTarget_, nullptr); handler && dragging_)
        handler->onDragEnd();
    if (PointerHandler* handler = std::exchange(pressed_, nullptr)) {
        handler->onPointerUp();
        // Compares handlers, not graphics, so a finger that slid from a button's picture to its
        // label still clicks.
        if (handler == handlerOf(hit, false))
            handler->onPointerClick();
    }
    if (Collider* collider = std::exchange(pressedCollider_, nullptr)) {
        collider->onRelease();
        if (!hit && collider->isActiveAndEnabled() && collider->contains(position))
            collider->onClick();
    }
}

namespace Input {

bool pointerDown() {
    return queue().wentDown;
}

bool pointerHeld() {
    return queue().held;
}

bool pointerUp() {
    return queue().wentUp;
}

Vec2 pointerPosition() {
    return queue().position;
}

bool isPointerOverUi() {
    // In the frame of the press, the callbacks have already run and may have closed what was hit,
    // so the stored answer is used.
    return queue().wentDown ? queue().pressedOnUi : Stage::graphicAt(queue().position) != nullptr;
}

void cancelControlPress() {
    queue().cancelControlPress();
}

bool keyDown(Key key) {
    return queue().keys.contains({key, true});
}

bool keyUp(Key key) {
    return queue().keys.contains({key, false});
}

} // namespace Input
