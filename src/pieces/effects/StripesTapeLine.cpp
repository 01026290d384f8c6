#include "pieces/effects/StripesTapeLine.h"

#include "pieces/effects/Trail.h"
#include "platform/render/TubeLine.h"

namespace {
constexpr float chaseSpeed = 10;
}

void StripesTapeLine::Init(int pointCount) {
    tube->points.assign(pointCount, centerPosition());
    lineEnd->points.clear();
}

void StripesTapeLine::lateUpdate() {
    chase(tube->points, centerPosition(), chaseSpeed * Time::deltaTime);
    SetEndPosition();
}

Vec3 StripesTapeLine::centerPosition() const {
    return tube->object().inverseTransformPoint(targetTransform->position());
}

void StripesTapeLine::SetEndPosition() {
    const Vec3 last = tube->points.back();
    const Vec3 before = tube->points[tube->points.size() - 2];
    if (!math::equal(last, before)) {
        const Vec3 outwards = glm::normalize(last - before);
        lineEnd->points = {last, last + outwards * 0.25f, last + outwards * 0.26f, last + outwards * 0.28f};
    }
}
