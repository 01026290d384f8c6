/*
 * Turns finger presses into clicks and toggles, with a dip in scale as feedback. A press is
 * remembered when the finger goes down, and takesClick uses it up when the click arrives, so the
 * control must be interactable at both moments.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Canvas.h"

bool Control::isInteractable() const {
    for (const SceneObject* each = &object(); each; each = each->parent())
        if (const auto* group = each->get<CanvasGroup>(); group && !group->interactable)
            return false;
    return interactable;
}

void Control::awake() {
    if (auto* graphic = object().get<Graphic>())
        graphic->raycastTarget = true;
}

void Control::onDisable() {
    pressed_ = pressedWhileReady_ = false;
    dip_ = 1;
    object().drawScale = 1;
}

void Control::lateUpdate() {
    const float target = pressed_ && interactable ? pressedScale : 1;
    if (dip_ != 1 || target != 1) {
        // Covers 45% of the gap a frame, so a dip to 0.92 runs 1, 0.964, 0.944. Within 0.002 it
        // snaps, and once back at 1 the scale is left alone.
        dip_ = std::abs(target - dip_) < 0.002f ? target : math::lerp(dip_, target, 0.45f);
        object().drawScale = dip_;
    }
}

void Control::onPointerDown(Vec2 /*point*/) {
    pressed_ = pressedWhileReady_ = isInteractable();
}

bool Control::takesClick() {
    // The exchange comes first, so even a refused click uses up its press.
    return std::exchange(pressedWhileReady_, false) && isInteractable();
}

void Control::onPointerUp() {
    pressed_ = false;
}

void Button::onPointerClick() {
    if (takesClick())
        onClick();
}

void Toggle::setOn(bool on) {
    if (checkMark)
        checkMark->setActive(on);
    if (std::exchange(on_, on) != on)
        onValueChanged(on);
}

void Toggle::awake() {
    Control::awake();
    // The value is unchanged here, so this sets the check mark without raising the event.
    setOn(on_);
}

void Toggle::onPointerClick() {
    if (takesClick())
        setOn(!on_);
}
