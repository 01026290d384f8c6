#pragma once

#include "platform/scene/SceneObject.h"

/// Moves a speech bubble up or down so that its pointer stands at a given height, but never off the top of the screen.
class DialogContainerRectController final : public Component {
public:
    void update() override;

    /// A share of the screen's height.
    float pointerY = 0.5f;
    Ref<SceneObject> pointer;
};
