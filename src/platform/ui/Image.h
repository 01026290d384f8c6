#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

enum class Fill { None, Horizontal, Vertical, Radial };

/// A sprite stretched over its box, keeping its nine-slice border if it has one.
class Image final : public Graphic {
public:
    explicit Image(Sprite picture = {}) : sprite(picture) {}

    void draw(Brush& brush) const override;

    Sprite sprite;
    /// Without a sprite: fill the box with the colour, or draw nothing.
    bool solid = false;
    /// Fits a sprite without a border into the box, undistorted.
    bool preserveAspect = false;

    /// Shows only `fillAmount` of it: from the left, from the bottom, or round from `fillStartAngle`.
    Fill fillMethod = Fill::None;
    float fillAmount = 1;
    /// Degrees anticlockwise from the right; 90 is the top.
    float fillStartAngle = 90;
    bool fillClockwise = true;
};

Image& addImage(SceneObject& parent, std::string name, Sprite sprite, const Place& place);
/// At the sprite's own size.
Image& addImage(SceneObject& parent, std::string name, Sprite sprite, Vec2 position = {});
/// Any sprite that it is given fits into `place` undistorted.
Image& addIcon(SceneObject& parent, std::string name, Sprite sprite, const Place& place);
/// A flat colour that stops the finger, even when it is transparent.
Image& addShade(SceneObject& parent, std::string name, Color color, const Place& place = fill());
