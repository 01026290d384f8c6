#pragma once

#include "platform/ui/Graphic.h"

/// A bar that shows a value from 0 to 1; when it is interactable, the finger sets it.
class Slider final : public PointerHandler {
public:
    float value() const { return value_; }
    void setValue(float newValue);

    void awake() override;
    void onPointerDown(Vec2 point) override;
    bool wantsDrag() const override { return interactable; }
    void onDrag(Vec2 point) override;

    /// Stretched over that share of its parent's width.
    Ref<SceneObject> fillBox;
    bool interactable = false;
    Event<float> onValueChanged;

private:
    void showValue();

    float value_ = 0;
};
