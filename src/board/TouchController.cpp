#include "board/TouchController.h"

#include "board/PlayField.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Input.h"

namespace {

/// World units.
constexpr float SWIPE_THRESHOLD = 0.3f;

const StaticReset reset([] { TouchController::pause = false; });

/// An exact diagonal counts as sideways.
SwipeDirection directionOf(Vec3 drag) {
    if (std::abs(drag.x) >= std::abs(drag.y))
        return drag.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return drag.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

Vec3 pointerInWorld() {
    return Camera::main().screenToPlane(Input::pointerPosition());
}

} // namespace

void TouchController::awake() {
    _playField = object().get<PlayField>();
}

void TouchController::SwitchTouchEnabled(bool val) {
    _swipeObject = nullptr;
    _touchEnabled = val;
}

void TouchController::update() {
    if (pause)
        return;
    onUpdate();
    if (!_touchEnabled)
        return;

    if (Input::pointerDown())
        press(pointerInWorld());
    if (Input::pointerHeld() && _swipeObject)
        drag(pointerInWorld());
    if (Input::pointerUp())
        release(pointerInWorld());
}

void TouchController::press(Vec3 position) {
    _startPosition = position;
    _swipeObject = tokenAt(position);
}

void TouchController::drag(Vec3 position) {
    const Vec3 moved = position - _startPosition;
    if (_swipeObject != pieceInCellAt(_startPosition))
        _swipeObject = nullptr; // it has fallen or gone while the pointer was held
    else if (glm::length(moved) > SWIPE_THRESHOLD)
        objectMoved(*std::exchange(_swipeObject, nullptr), directionOf(moved));
}

void TouchController::release(Vec3 position) {
    // No swipe starts here: the input gives the last stretch before a lift a frame of its own, so a quick flick has
    // been seen held where it lifts.
    click(position);
    BasicToken* pressed = std::exchange(_swipeObject, nullptr);
    if (pressed && pressed == tokenAt(position))
        objectClicked(*pressed);
}

BasicToken* TouchController::tokenAt(Vec3 position) const {
    return Input::isPointerOverUi() ? nullptr : pieceInCellAt(position);
}

BasicToken* TouchController::pieceInCellAt(Vec3 position) const {
    // By cell, so that a press passes through pieces that are dying or flying across the board.
    const Point cell = _playField->globalToTile(position);
    return _playField->GetToken(cell.x, cell.y);
}
