/*
 * Draws a coloured box with soft-edged holes and lets the finger through them. Both parts work in
 * screen pixels, the space of the holes. The soft rim belongs to the cover: it still stops the
 * finger.
 */
#include "platform/ui/HoleMask.h"

#include "platform/render/Brush.h"
#include "platform/scene/Camera.h"

bool HoleMask::stops(Vec2 localPoint) const {
    const Vec2 point = Camera::main().worldToScreen(object().transformPoint({localPoint, 0}));
    return Graphic::stops(localPoint) &&
           std::ranges::none_of(holes, [point](const Rect& hole) { return hole.contains(point); });
}

void HoleMask::draw(Brush& brush) const {
    // A grid with lines along every edge and its soft rim; each crossing is as dark as it is far from a hole.
    const Rect box = rect().screenRect();
    std::vector<float> lines[2];
    for (int axis = 0; axis < 2; ++axis) {
        // The set sorts the lines and merges equal ones, such as those of a hole beyond the box,
        // which are clamped to its edge. So no cell has zero width.
        std::set<float> unique{box.min[axis], box.max[axis]};
        for (const Rect& hole : holes) {
            for (const float rim : {0.f, softness / 2, softness}) {
                unique.insert(std::clamp(std::round(hole.min[axis] - rim), box.min[axis], box.max[axis]));
                unique.insert(std::clamp(std::round(hole.max[axis] + rim), box.min[axis], box.max[axis]));
            }
        }
        lines[axis].assign(unique.begin(), unique.end());
    }
    const auto crossing = [&](std::size_t x, std::size_t y) {
        const Vec2 point(lines[0][x], lines[1][y]);
        float cover = 1;
        for (const Rect& hole : holes) {
            const float distance = glm::distance(point, glm::clamp(point, hole.min, hole.max));
            // Distance is 0 inside a hole, so cover is 0 there. With a softness of 14, 7 pixels
            // away gives about 0.47. The lower limit of 1 keeps the two edges of the step in order
            // when softness is 0. Taking the least cover lets the nearest hole win, so overlapping
            // holes stay open.
            cover = std::min(cover, glm::smoothstep(0.5f, std::max(softness, 1.f), distance));
        }
        return Vertex{point, color.withAlpha(color.a * cover), {}};
    };
    std::vector<Vertex> vertices;
    for (std::size_t y = 1; y < lines[1].size(); ++y) {
        for (std::size_t x = 1; x < lines[0].size(); ++x) {
            std::ranges::copy(
                twoTriangles(crossing(x - 1, y - 1), crossing(x, y - 1), crossing(x, y), crossing(x - 1, y)),
                std::back_inserter(vertices));
        }
    }
    brush.screenTriangles({}, 1, vertices);
}
