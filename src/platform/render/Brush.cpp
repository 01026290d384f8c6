/*
 * Turns shapes in a renderer's local space into screen triangles. quad() and sliced() build vertex
 * lists, triangles() projects them in place, and screenTriangles() fades the colours, skips what
 * is off the screen and hands the rest to the painter. The painter and the world-to-screen matrix
 * are held by reference, so both must outlive the brush and the copies that movedTo() makes.
 */
#include "platform/render/Brush.h"

#include "platform/scene/Screen.h"

namespace {

std::array<Vertex, 6> boxTriangles(const Rect& box, Color color, const Rect& uv) {
    return twoTriangles({box.min, color, uv.min}, {{box.max.x, box.min.y}, color, {uv.max.x, uv.min.y}},
                        {box.max, color, uv.max}, {{box.min.x, box.max.y}, color, {uv.min.x, uv.max.y}});
}

} // namespace

std::array<Vertex, 6> twoTriangles(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    return {a, b, c, a, c, d};
}

Brush::Brush(Painter& target, const Mat4& worldToScreen, const Mat4& localToWorld, float opacity, Blend blend)
    : painter(target), worldToScreen_(worldToScreen), localToWorld_(localToWorld),
      localToScreen_(worldToScreen * localToWorld), opacity_(opacity), blend_(blend) {}

std::optional<Vec2> Brush::toScreen(Vec3 local) const {
    const glm::vec4 screen = localToScreen_ * glm::vec4(local, 1);
    // Dividing by a w near zero would throw the point far off, and a negative w would mirror it.
    return screen.w > 0.01f ? std::optional(Vec2(screen) / screen.w) : std::nullopt;
}

// Takes the longer of the two projected axes: lengths 200 and 100 at depth 2 give 100. Unlike
// toScreen(), it clamps the depth instead of giving up.
float Brush::pixelsPerUnit(Vec3 local) const {
    const float depth = std::max((localToScreen_ * glm::vec4(local, 1)).w, 0.01f);
    return std::max(glm::length(Vec2(localToScreen_[0])), glm::length(Vec2(localToScreen_[1]))) / depth;
}

Brush Brush::movedTo(Vec3 world) const {
    Mat4 moved = localToWorld_;
    moved[3] = glm::vec4(world, 1);
    return {painter, worldToScreen_, moved, opacity_, blend_};
}

void Brush::quad(const Sprite& sprite, const Rect& box, Color color, const Rect& uv) const {
    // A flipped `uv` has a negative size, hence the abs; the lower limit keeps an empty one from
    // dividing by zero.
    const Vec2 pixels = glm::max(glm::abs(uv.size()) * sprite.size(), Vec2(1e-3f));
    auto vertices = boxTriangles(box, color, uv);
    triangles(sprite, std::max(box.size().x / pixels.x, box.size().y / pixels.y), vertices);
}

void Brush::sliced(const Sprite& sprite, const Rect& box, float unit, Color color) const {
    const SpriteInfo& info = *sprite.info();
    const Vec2 low(info.left, info.bottom);
    const Vec2 high(info.right, info.top);
    if (low + high == Vec2()) {
        quad(sprite, box, color);
        return;
    }
    // In a box too small for them the corners shrink evenly; along an axis without a border, they follow the box.
    for (int axis = 0; axis < 2; ++axis) {
        // With borders of 10 + 10 pixels and a box 0.1 wide, a unit of 0.01 drops to 0.005: the
        // corners meet and the middle column is empty.
        const float border = low[axis] + high[axis];
        unit = std::min(unit, box.size()[axis] / (border > 0 ? border : info.size[axis]));
    }
    const Vec2 edges[] = {box.min, box.min + low * unit, box.max - high * unit, box.max};
    const Vec2 uvs[] = {Vec2(0), low / info.size, Vec2(1) - high / info.size, Vec2(1)};
    std::array<Vertex, 9 * 6> vertices;
    // Marks the end of the filled part, as empty cells are skipped.
    auto end = vertices.begin();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            if (!cell.isEmpty()) {
                const Rect uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
                end = std::ranges::copy(boxTriangles(cell, color, uv), end).out;
            }
        }
    }
    triangles(sprite, unit, {vertices.begin(), end});
}

// Overwrites the local positions with screen ones, so the vertices cannot be passed in twice. One
// point without a screen position drops the whole batch.
void Brush::triangles(const Sprite& sprite, float unit, std::span<Vertex> vertices) const {
    for (Vertex& vertex : vertices) {
        const auto screen = toScreen({vertex.position, 0});
        if (!screen)
            return;
        vertex.position = *screen;
    }
    screenTriangles(sprite, unit * pixelsPerUnit(), vertices);
}

void Brush::screenTriangles(const Sprite& sprite, float magnification, std::span<Vertex> vertices) const {
    if (vertices.empty())
        return;
    // Starts from a real vertex; an empty rectangle would stretch the bounds to the screen's
    // origin.
    Rect bounds{vertices[0].position, vertices[0].position};
    for (Vertex& vertex : vertices) {
        vertex.color = faded(vertex.color);
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    // What is off the screen costs no texture.
    if (!bounds.intersection({{}, Screen::size()}).isEmpty())
        painter.drawTriangles(sprite.info(), magnification, vertices, blend_);
}
