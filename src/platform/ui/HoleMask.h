#pragma once

#include "platform/ui/Graphic.h"

/// Covers its box with its colour, except for soft-edged holes, through which the finger passes too.
class HoleMask final : public Graphic {
public:
    bool stops(Vec2 localPoint) const override;
    void draw(Brush& brush) const override;

    /// In screen pixels; holes that touch run together.
    std::vector<Rect> holes;
    /// How far beyond a hole the colour takes to come in, in pixels.
    float softness = 14;
};
