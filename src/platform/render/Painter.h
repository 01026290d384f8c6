#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <optional>
#include <span>

struct Vertex {
    /// In screen pixels.
    Vec2 position;
    Color color;
    /// From the sprite's bottom left corner.
    Vec2 uv;
};

struct GlyphShape {
    char32_t letter;
    /// In screen pixels, as it should be rasterised.
    float size;
    /// Above 0: the glyph's outline of that width instead of the glyph.
    float outline;
};

struct GlyphPlace {
    /// The pen, on the baseline.
    Vec2 origin;
    /// Where one pixel of the shape goes on the screen, to the right and up.
    Vec2 right, up;
};

/// What a back end draws with, in the pixels of the logical screen.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void begin(Color background) = 0;
    /// Whether the output has bars beside the screen. Between the two calls below, what is drawn is the scene's
    /// backdrop for them: it is spread to cover them, and dimmed.
    virtual bool hasBars() const { return false; }
    virtual void beginBars() {}
    virtual void endBars() {}
    virtual void setClip(const std::optional<Rect>& clip) = 0;
    /// Without a sprite, in flat colour. `magnification` is screen pixels to a pixel of the sprite.
    virtual void drawTriangles(const SpriteInfo* sprite, float magnification, std::span<const Vertex> vertices,
                               Blend blend) = 0;
    virtual void drawGlyph(const GlyphShape& shape, const GlyphPlace& place, Color color) = 0;
    /// Covers the screen with still `id`; for a new id, that is what has been drawn so far, blurred.
    virtual void drawBlurredStill(int id, Color color) = 0;
};
