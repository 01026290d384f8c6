/*
 * Projects the points to the screen, gives each a cross-section with a width in pixels, and joins
 * neighbours with two triangles. Building the band in screen space is what turns it to the camera.
 */
#include "platform/render/TubeLine.h"

#include "platform/render/Brush.h"

void TubeLine::draw(Brush& brush) const {
    struct Ring {
        Vec2 centre;
        float halfWidth, along;
    };
    std::vector<Ring> rings;
    for (std::size_t i = 0; points.size() > 1 && i < points.size(); ++i) {
        const auto centre = brush.toScreen(points[i]);
        // Points that coincide give no direction.
        if (centre && (rings.empty() || glm::distance(*centre, rings.back().centre) > 0.25f)) {
            rings.push_back({*centre, (i < radii.size() ? radii[i] : radius) * brush.pixelsPerUnit(points[i]),
                             static_cast<float>(i) / static_cast<float>(points.size() - 1)});
        }
    }
    const auto edges = [&](std::size_t i) {
        const Ring& ring = rings[i];
        // The direction runs from the previous ring to the next, so the two segments that meet at
        // a ring share one edge and leave no gap at a bend. The floor of 0.01 avoids dividing by
        // zero where a line doubles back.
        const Vec2 way = rings[std::min(i + 1, rings.size() - 1)].centre - rings[i > 0 ? i - 1 : 0].centre;
        const Vec2 side = Vec2(-way.y, way.x) * ring.halfWidth / std::max(glm::length(way), 0.01f);
        return std::pair(Vertex{ring.centre - side, color, {ring.along, 0}},
                         Vertex{ring.centre + side, color, {ring.along, 1}});
    };
    std::vector<Vertex> vertices;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        const auto [a, b] = edges(i - 1);
        const auto [d, c] = edges(i);
        std::ranges::copy(twoTriangles(a, b, c, d), std::back_inserter(vertices));
    }
    brush.screenTriangles(sprite, 1, vertices);
}
