#pragma once

#include "platform/scene/SceneObject.h"

/// Keeps its box, together with `childs`, within a band along the top or the bottom of the screen.
class UIRectMover final : public Component {
public:
    enum class RectPosition { Top, Bottom };

    void awake() override;
    void update() override;

    RectPosition rectPosition = RectPosition::Top;
    // The band's distances from the edge, given in pixels of a screen 624 high.
    float topMinOffset = 0;
    float topMaxOffset = 0;
    float bottomMinOffset = 0;
    float bottomMaxOffset = 0;
    std::vector<Ref<SceneObject>> childs;
};
