#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

// All of these start as zero, or as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat; ///< constructed as (w, x, y, z)
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color bytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255,
                static_cast<float>(alpha) / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color hex(int rgb, float alpha = 1) {
        return bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).withAlpha(alpha);
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min, max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The smallest rect that holds both.
    Rect around(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool isEmpty() const { return min.x >= max.x || min.y >= max.y; }
};

namespace math {

constexpr float PI = 3.1415927f;

inline float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

template <class T>
T lerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Color lerpUnclamped(const Color& from, const Color& to, float t) {
    return {lerpUnclamped(from.r, to.r, t), lerpUnclamped(from.g, to.g, t), lerpUnclamped(from.b, to.b, t),
            lerpUnclamped(from.a, to.a, t)};
}

/// `t` is clamped to 0..1, and 1 gives exactly `to`.
template <class T>
T lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : lerpUnclamped(from, to, std::max(t, 0.f));
}

/// Halves go to the even neighbour; values beyond the range of int are clamped to it.
int roundToInt(float value);

inline bool equal(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-5f;
}

/// A turn about `axis`; the default turns anticlockwise on the screen.
Quat turn(float degrees, Vec3 axis = {0, 0, 1});

} // namespace math
