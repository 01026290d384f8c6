#pragma once

#include "platform/render/Painter.h"

/// Lets one renderer draw in its own space.
class Brush {
public:
    Brush(Painter& target, const Mat4& worldToScreen, const Mat4& localToWorld, float opacity, Blend blend);

    /// None for a point behind the camera.
    std::optional<Vec2> toScreen(Vec3 local) const;
    /// Screen pixels to a local unit, at a local point.
    float pixelsPerUnit(Vec3 local = {}) const;
    /// With the opacity of the renderer's object.
    Color faded(Color color) const { return color.withAlpha(color.a * opacity_); }
    /// The same brush, as if its object stood at that point of the world.
    Brush movedTo(Vec3 world) const;

    /// The part `uv` of the sprite over `box`.
    void quad(const Sprite& sprite, const Rect& box, Color color, const Rect& uv = {{0, 0}, {1, 1}}) const;
    /// The whole sprite over `box`, keeping its border, which is `unit` local units to a pixel.
    void sliced(const Sprite& sprite, const Rect& box, float unit, Color color) const;
    /// Positions are local, and colours not faded yet. `unit` is local units to a pixel of the sprite.
    void triangles(const Sprite& sprite, float unit, std::span<Vertex> vertices) const;
    /// The same, with positions in screen pixels.
    void screenTriangles(const Sprite& sprite, float magnification, std::span<Vertex> vertices) const;

    Painter& painter;

private:
    const Mat4& worldToScreen_;
    Mat4 localToWorld_;
    Mat4 localToScreen_;
    float opacity_;
    Blend blend_;
};

/// The two triangles of four corners given in a ring.
std::array<Vertex, 6> twoTriangles(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
