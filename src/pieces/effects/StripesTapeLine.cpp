/*
 * Draws a ribbon's tail as a tube whose points chase the head, with a short second tube as its
 * tip. Init has to run first and with at least two points, since the widths divide by pointCount -
 * 1 and the tip takes its direction from the last two.
 */
#include "pieces/effects/StripesTapeLine.h"

#include "pieces/effects/Trail.h"
#include "platform/render/TubeLine.h"

namespace {
constexpr float chaseSpeed = 10;
/// Of the width at the head.
constexpr float TIP_WIDTH = 0.3f;
/// The share of its opacity that the line loses each second once it fades.
constexpr float FADE_SPEED = 5;
} // namespace

void StripesTapeLine::Init(int pointCount) {
    tube->points.assign(pointCount, centerPosition());
    tube->radii.resize(pointCount);
    for (int i = 0; i < pointCount; ++i)
        tube->radii[i] = tube->radius * math::lerp(1.f, TIP_WIDTH, static_cast<float>(i) / (pointCount - 1));
    const float tip = tube->radii.back();
    lineEnd->radii = {tip, tip * 0.35f, tip * 0.25f, 0};
    lineEnd->points.clear();
    fading = false;
    opacity = 1;
}

void StripesTapeLine::lateUpdate() {
    chase(tube->points, centerPosition(), chaseSpeed * Time::deltaTime);
    SetEndPosition();
    if (fading)
        opacity = math::lerp(opacity, 0.f, FADE_SPEED * Time::deltaTime);
    tube->color.a = lineEnd->color.a = opacity;
}

Vec3 StripesTapeLine::centerPosition() const {
    return tube->object().inverseTransformPoint(targetTransform->position());
}

void StripesTapeLine::SetEndPosition() {
    const Vec3 last = tube->points.back();
    const Vec3 before = tube->points[tube->points.size() - 2];
    // While the last two points coincide there is no direction to normalise, so the tip keeps the
    // points it had, which right after Init are none.
    if (!math::equal(last, before)) {
        const Vec3 outwards = glm::normalize(last - before);
        lineEnd->points = {last, last + outwards * 0.25f, last + outwards * 0.26f, last + outwards * 0.28f};
    }
}
