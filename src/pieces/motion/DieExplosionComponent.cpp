/*
 * Flies a piece by hand, frame by frame: gravity eats into its upward speed while its depth keeps
 * growing.
 */
#include "pieces/motion/DieExplosionComponent.h"

#include "pieces/motion/PiecePhysics.h"
#include "pieces/tokens/BasicToken.h"
#include "platform/core/Random.h"

void DieExplosionComponent::StartAnimation() {
    setEnabled(true);
    targetZ = token.z();
    // A piece at a negative x flies left, any other flies right.
    speed.x = (object().position().x < 0 ? -1.f : 1.f) * Random::range(5.f, 25.f);
    speed.y = Random::range(20.f, 60.f);
    speed.z = Random::range(10.f, 30.f);
    object().setAngle(object().angle() + Random::range(-90.f, 90.f));
}

void DieExplosionComponent::update() {
    speed.y -= PiecePhysics::GRAVITY_PER_FRAME;
    const Vec3 step = speed * PiecePhysics::TRAVEL_PER_FRAME;
    targetZ += step.z;
    const Vec3 from = token.position();
    // The scene's z axis runs opposite to the token's height.
    object().setLocalPosition({from.x + step.x, from.y + step.y, -targetZ});
    token.setZ(targetZ);
}
