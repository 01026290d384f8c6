/*
 * Flies a drop in an arc whose height is steered frame by frame instead of being worked out
 * beforehand. StartAnimation places the trail and waits with its update off, Enable turns it on,
 * and coming within 0.01 of the target ends the flight with a splash and the callback.
 */
#include "pieces/effects/WaterTrailEffect.h"

#include "board/model/TokensColors.h"
#include "pieces/motion/Approach.h"
#include "pieces/views/EffectViews.h"
#include "platform/render/ParticleSystem.h"
#include "shell/Managers.h"

namespace {
constexpr float lerpTime = 10;
constexpr float CLIMB_SPEED = 10;
} // namespace

void WaterTrailEffect::StartAnimation(Vec3 start, Vec3 target, float delay) {
    setEnabled(false);
    drop->setActive(false);
    startPosition = start;
    originalTargetPosition = target;
    object().setPosition(start);
    particleSys->play();
    invoke(&WaterTrailEffect::Enable, delay);
}

void WaterTrailEffect::Enable() {
    setEnabled(true);
    drop->setActive(true);
}

void WaterTrailEffect::update() {
    currentLerpTime += Time::deltaTime;
    const Vec3 target{originalTargetPosition.x, originalTargetPosition.y, targetZ};
    const Vec3 way = target - object().position();

    // It climbs over the first half of its way and comes down over the second.
    const bool climbs = glm::length(way) > 0.5f * glm::distance(startPosition, target);
    // The cap stops the descent at the board: from -0.05 a step of 0.1 gives 0, not 0.05.
    targetZ = std::min(targetZ + (climbs ? -CLIMB_SPEED : CLIMB_SPEED) * Time::deltaTime, 0.f);

    // Angle 0 points up the y axis, so a way of (1, 0) gives -90 degrees.
    drop->setAngle(glm::degrees(std::atan2(-way.x, way.y)));
    object().setPosition(math::lerp(object().position(), target, approachShare(currentLerpTime, lerpTime, 0.5f)));
    showAtHeight(*figure, -object().position().z / 2);
    if (glm::distance(object().position(), target) < 0.01f)
        Dispose();
}

void WaterTrailEffect::Dispose() {
    setEnabled(false);
    drop->setActive(false);
    particleSys->stop();
    manager<EffectManager>().AddSpecRemoveEffect(originalTargetPosition, TokensColors::BLUE);
    // The object stays for another second, so the callback below still gets a live trail.
    object().destroyAfter(1);
    onDispose(this);
}
