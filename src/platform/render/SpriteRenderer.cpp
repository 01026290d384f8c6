/*
 * Draws one sprite with its pivot at the object's origin, as a nine-slice or as a plain quad.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Brush.h"

SpriteRenderer::SpriteRenderer(Sprite picture, int layer, int order) : sprite(picture) {
    setSorting(layer, order);
}

Rect SpriteRenderer::localBounds() const {
    if (!sprite)
        return {};
    const Vec2 extent = size.value_or(sprite.size() / Sprite::PIXELS_PER_UNIT);
    const Vec2 pivot = sprite.info()->pivot;
    // Flipping mirrors the pivot too: 2 units wide with pivot 0.25 starts at -0.5, flipped at
    // -1.5.
    const Vec2 min = -extent * Vec2(flipX ? 1 - pivot.x : pivot.x, flipY ? 1 - pivot.y : pivot.y);
    return {min, min + extent};
}

void SpriteRenderer::draw(Brush& brush) const {
    if (!sprite)
        return;
    // Only an unflipped sprite with a set size keeps its border; a flipped one is stretched whole,
    // with swapped uv corners.
    if (size && !flipX && !flipY)
        brush.sliced(sprite, localBounds(), 1 / Sprite::PIXELS_PER_UNIT, color);
    else
        brush.quad(sprite, localBounds(), color, {{flipX, flipY}, {!flipX, !flipY}});
}

SpriteRenderer& addSprite(SceneObject& parent, Sprite sprite, int layer, int order, Vec3 position) {
    return parent.addChild(sprite.name(), position).add<SpriteRenderer>(sprite, layer, order);
}
