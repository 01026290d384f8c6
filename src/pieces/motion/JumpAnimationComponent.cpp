/*
 * Integrates a piece's height from a signed speed. Jump() resets the state and switches update()
 * on after the delay, and update() switches itself off at rest.
 */
#include "pieces/motion/JumpAnimationComponent.h"

#include "level/LevelConfig.h"
#include "pieces/motion/PiecePhysics.h"
#include "pieces/tokens/BasicToken.h"

namespace {
constexpr float LIVELINESS = 1.5f;
constexpr float RESTING_SPEED = 20;
constexpr int MAX_BOUNCES = 3;
} // namespace

void JumpAnimationComponent::Jump(float startSpeed, float delay, float gravity) {
    g = gravity * LIVELINESS;
    _speed = -startSpeed * g;
    isOnGround = false;
    dropCount = 0;
    invoke(&JumpAnimationComponent::_Jump, delay);
}

void JumpAnimationComponent::stop() {
    cancelInvoke();
    setEnabled(false);
}

void JumpAnimationComponent::update() {
    if (isOnGround && _speed != 0) {
        ++dropCount;
        // With a positive bounciness the negative factor turns the landing speed upwards. This
        // happens in the frame after the landing.
        _speed *= LevelConfig::tokenBounciness * -4;
    } else if (!isOnGround) {
        _speed += g * PiecePhysics::GRAVITY_PER_FRAME;
    }

    const float height = token.z() - _speed * PiecePhysics::TRAVEL_PER_FRAME;
    isOnGround = height < 0;
    token.setZ(std::max(height, 0.f));
    // dropCount rises at each bounce, so a fast piece rests at its fourth landing.
    if (isOnGround && (std::abs(_speed) <= RESTING_SPEED || dropCount >= MAX_BOUNCES)) {
        setEnabled(false);
        token.SetNormalSortingLayer();
    }
}
