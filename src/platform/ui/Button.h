#pragma once

#include "platform/ui/Graphic.h"

/// A control that dips under the finger. Its object's graphic takes the finger from its awake on.
class Control : public PointerHandler {
public:
    /// Also asks the canvas groups above it.
    bool isInteractable() const;

    void awake() override;
    void onDisable() override;
    void lateUpdate() override;
    void onPointerDown(Vec2 point) override;
    void onPointerUp() override;

    bool interactable = true;
    float pressedScale = 0.92f;

protected:
    /// A click counts only for a press that began while the control could be pressed: a finger that was already down
    /// when it became ready meant something else.
    bool takesClick();

private:
    bool pressed_ = false;
    bool pressedWhileReady_ = false;
    float dip_ = 1;
};

class Button final : public Control {
public:
    void onPointerClick() override;

    Event<> onClick;
};

class Toggle final : public Control {
public:
    bool isOn() const { return on_; }
    /// Raises `onValueChanged` when the value changes.
    void setOn(bool on);

    void awake() override;
    void onPointerClick() override;

    /// Active while it is on.
    Ref<SceneObject> checkMark;
    Event<bool> onValueChanged;

private:
    bool on_ = false;
};
