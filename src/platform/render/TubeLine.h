#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

/// A band through a list of points that always faces the camera.
class TubeLine final : public Renderer {
public:
    void draw(Brush& brush) const override;

    /// In local space.
    std::vector<Vec3> points;
    /// One for each point, or none for `radius` all along.
    std::vector<float> radii;
    float radius = 0.1f;
    /// Stretched with its width along the line and its height across it: shade it like a tube. Empty is flat colour.
    Sprite sprite;
};
