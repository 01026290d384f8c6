#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <optional>

/// A sprite in the world, 100 pixels to a unit, with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Sprite picture = {}, int layer = 0, int order = 0);

    /// In local units.
    Rect localBounds() const;
    void draw(Brush& brush) const override;

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
    /// Stretches it to that many units, keeping a nine-slice border.
    std::optional<Vec2> size;
};

/// A child of `parent` that shows `sprite`, and is named after it.
SpriteRenderer& addSprite(SceneObject& parent, Sprite sprite, int layer = 0, int order = 0, Vec3 position = {});
