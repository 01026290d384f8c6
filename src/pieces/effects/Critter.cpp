/*
 * Turns a head around a centre and lets a tube of 30 points chase it. Init has to run before the
 * rest, since it makes the centre they all use. The spinning goes on in every update; GoToPosition
 * only adds a drift of the centre, which ends in one callback.
 */
#include "pieces/effects/Critter.h"

#include "pieces/effects/Trail.h"
#include "platform/render/TubeLine.h"

namespace {
constexpr int pointCount = 30;
constexpr float rotationRadius = 0.3f;
constexpr float rotationSpeed = 500;
constexpr float chaseSpeed = 100;
constexpr float goSpeed = 10;
constexpr float BODY_RADIUS = 0.14f;
} // namespace

void Critter::Init() {
    center = &object().addChild("Center");
    firstPoint = &center->addChild("FirstPoint", Vec3(1, 1, 0) * rotationRadius);

    tube->radii = {0.05f, BODY_RADIUS};
    // Behind the thin first point the body is widest, then tapers from about 0.131 at point 2 to
    // 0.01 at point 29.
    for (int i = 2; i < pointCount; ++i)
        tube->radii.push_back(math::lerp(BODY_RADIUS, 0.01f, static_cast<float>(i) / (pointCount - 1)));
}

void Critter::takeStartPose(int index) {
    go = false;
    center->setLocalPosition({0, 0, 0});
    center->setAngle(0);
    const float angle = 120.f * static_cast<float>(index);
    Rotate(angle, angle);
    tube->points.assign(pointCount, centerPosition());
}

void Critter::GoToPosition(Vec3 position, OnComplete onArrival) {
    goPosition = position;
    goComplete = std::move(onArrival);
    go = true;
}

void Critter::update() {
    // The tail follows where the head was, and the head then turns on.
    chase(tube->points, tube->points.front(), chaseSpeed * Time::deltaTime);
    Rotate(rotationSpeed / 3 * Time::deltaTime, rotationSpeed * Time::deltaTime);
    tube->points.front() = centerPosition();
    head->setLocalPosition(tube->points.front());
    if (!go)
        return;
    center->setPosition(math::lerp(center->position(), goPosition, goSpeed * Time::deltaTime));
    // Each step covers a share of what is left, so arrival needs a tolerance.
    if (glm::distance(center->position(), goPosition) < 0.1f) {
        go = false;
        goComplete();
    }
}

void Critter::Rotate(float yAngle, float zAngle) {
    // The y turn is applied in the parent's frame and the z turn in the centre's own, which makes
    // the circle tumble. Normalising keeps rounding errors from piling up.
    center->localRotation =
        glm::normalize(math::turn(yAngle, {0, 1, 0}) * center->localRotation * math::turn(zAngle, {0, 0, -1}));
}

Vec3 Critter::centerPosition() const {
    return object().inverseTransformPoint(firstPoint->position());
}
