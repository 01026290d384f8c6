#pragma once

#include "platform/core/Math.h"

#include <vector>

/// Moves each point `share` of the way to the one before it, and the first one to `head`.
inline void chase(std::vector<Vec3>& points, Vec3 head, float share) {
    for (std::size_t i = points.size() - 1; i > 0; --i)
        points[i] = math::lerp(points[i], points[i - 1], share);
    points.front() = head;
}
