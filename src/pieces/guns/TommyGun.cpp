/*
 * Runs a gun through its phases in update: it overshoots, aims, then rests, while the recoil runs
 * beside that on a clock of its own. Aiming at a target and hiding use the same swing, and
 * endAnimation decides whether its end fires or reports the gun hidden. The target is kept as a
 * pointer and read again when the shot goes off, so it has to live until then.
 */
#include "pieces/guns/TommyGun.h"

#include "pieces/guns/TommyGunBullet.h"
#include "pieces/motion/Approach.h"
#include "platform/motion/Tween.h"
#include "platform/render/ParticleSystem.h"
#include "services/sound/SoundManager.h"
#include "services/util/Utils.h"

namespace {
constexpr float ROTATION_LERP_TIME = 2;
constexpr float OVERSHOOT_DEGREES = 30;
constexpr float RECOIL_DISTANCE = 0.5f;
} // namespace

void TommyGun::Rotate(const TargetToken& target) {
    playSound(SoundType::TOMMY_GUN_RELOAD);
    targetToken = target.token;
    rotationDirection = targetToken->restingWorldPosition() - object().position();
    subRotationDirection = Utils::RotateVector(rotationDirection, OVERSHOOT_DEGREES);
    phase = Phase::Overshooting;
    currentRotateLerpTime = 0;
    endAnimation = false;
}

void TommyGun::RotateToHidePosition() {
    rotationDirection = object().parent()->rotation() * Vec3(1, 0, 0);
    phase = Phase::Overshooting;
    currentRotateLerpTime = 0;
    endAnimation = true;
}

void TommyGun::start() {
    // Taken before a shot has moved the barrel, since each recoil ends at exactly this place.
    originalPosition = gunTransform->localPosition();
}

void TommyGun::update() {
    if (recoil)
        updateRecoil();
    if (phase == Phase::Resting)
        return;
    currentRotateLerpTime += Time::deltaTime;
    const float perc = approachShare(currentRotateLerpTime, ROTATION_LERP_TIME, 0.5f);
    if (phase == Phase::Overshooting) {
        if (turnTowards(subRotationDirection, perc, 0.01f)) {
            phase = Phase::Aiming;
            currentRotateLerpTime = 0;
        }
    } else if (turnTowards(rotationDirection, 2 * perc, 0.001f)) {
        // The swing back takes double the share, and its finer tolerance lines the gun up before
        // the shot.
        phase = Phase::Resting;
        if (endAnimation)
            hiddenComplete(this);
        else
            Fire();
    }
}

Vec3 TommyGun::rightAxis() const {
    return object().rotation() * Vec3(1, 0, 0);
}

bool TommyGun::turnTowards(Vec3 direction, float share, float tolerance) {
    // The direction is not of unit length, and a longer one pulls harder: from (1, 0) towards (0,
    // 4), a share of 0.5 gives (0.5, 2), about 76 degrees instead of 45.
    const Vec3 axis = math::lerp(rightAxis(), direction, share);
    object().setRotation(math::turn(glm::degrees(std::atan2(axis.y, axis.x))));
    return share >= 1 || glm::distance(rightAxis(), glm::normalize(direction)) < tolerance;
}

void TommyGun::Fire() {
    // The shot comes half a second after the turn, and the gun reports itself free a second after
    // the shot.
    invoke(&TommyGun::_Fire, 0.5f);
    invoke(&TommyGun::CompleteRotation, 1.5f);
}

void TommyGun::_Fire() {
    playSound(SoundType::TOMMY_GUN_SHOOT);
    particles->play();
    TommyGunBullet::MakeBullet(
        *playField, targetToken->color(),
        {.startPosition = bulletSpawnPlace->position(), .endPosition = targetToken->restingWorldPosition()});

    // The barrel kicks back away from the target, the aim taken as a point in the gun's own space.
    const Vec3 away = glm::normalize(object().inverseTransformPoint(rotationDirection));
    recoilPosition = gunTransform->localPosition() - RECOIL_DISTANCE * away;
    currentRecoilLerpTime = 0;
    recoil = true;
    endRecoil = false;
}

void TommyGun::CompleteRotation() {
    rotateComplete(this);
    particles->stop();
}

void TommyGun::updateRecoil() {
    currentRecoilLerpTime += 3 * Time::deltaTime;
    const float perc = approachShare(currentRecoilLerpTime, ROTATION_LERP_TIME, 0.5f);
    const Vec3 to = endRecoil ? originalPosition : recoilPosition;
    if (perc < 1) {
        gunTransform->setLocalPosition(math::lerp(gunTransform->localPosition(), to, perc));
        return;
    }
    gunTransform->setLocalPosition(to);
    // Both legs end here. After the kick endRecoil is still false, so recoil stays on and the way
    // back begins; after that one it goes off.
    if (endRecoil)
        recoil = false;
    endRecoil = true;
    currentRecoilLerpTime = 0;
}
