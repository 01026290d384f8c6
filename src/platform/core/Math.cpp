/*
 * Rounds floats to int without overflow and makes rotations from degrees.
 */
#include "platform/core/Math.h"

#include <limits>

namespace math {

int roundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    // Clamped as double, which holds the greatest int exactly; a float would round it up to
    // 2147483648, too large for the cast.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Quat turn(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

} // namespace math
