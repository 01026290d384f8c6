#pragma once

#include "platform/scene/SceneObject.h"

class Renderer;

/// The pin that a colour bomb throws at a victim: it flies there raised, hovers, drops and flattens.
class ColorBombPin final : public Component {
public:
    void SetMaterialColor(int color);
    void Enable();
    void update() override;

    Vec3 targetPosition;

    // Set by the template.
    Renderer* mesh = nullptr;
    /// Shown higher and larger with the pin's height.
    SceneObject* figure = nullptr;

private:
    void DropDown() { setEnabled(true); }
    void arrive();

    bool dropDown = false;
    float lerpTime = 6;
    float currentLerpTime = 0;
};
