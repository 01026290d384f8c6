#pragma once

#include "pieces/guns/TargetToken.h"
#include "platform/scene/SceneObject.h"

class ParticleSystem;
class PlayField;

/// One gun: it swings past its target, back onto it, and fires. It only shows; the processor removes the target.
class TommyGun final : public Component {
public:
    void Rotate(const TargetToken& target);
    /// Swings back to where it pointed at first.
    void RotateToHidePosition();

    void start() override;
    void update() override;

    /// It has fired and is free again.
    Callback<TommyGun*> rotateComplete;
    Callback<TommyGun*> hiddenComplete;
    PlayField* playField = nullptr;

    // Set by the template. The gun points along its own x axis.
    /// The barrel, which recoils.
    SceneObject* gunTransform = nullptr;
    SceneObject* bulletSpawnPlace = nullptr;
    ParticleSystem* particles = nullptr;

private:
    enum class Phase { Resting, Overshooting, Aiming };

    Vec3 rightAxis() const;
    /// Whether it has come within `tolerance` of `direction`.
    bool turnTowards(Vec3 direction, float share, float tolerance);
    void Fire();
    void _Fire();
    /// Free for the next target; the muzzle's sparks stop.
    void CompleteRotation();
    /// Out to the recoil position, then back to where the barrel rests.
    void updateRecoil();

    BasicToken* targetToken = nullptr;
    Vec3 rotationDirection;
    Vec3 subRotationDirection;
    Phase phase = Phase::Resting;
    float currentRotateLerpTime = 0;
    bool endAnimation = false;

    Vec3 originalPosition;
    Vec3 recoilPosition;
    float currentRecoilLerpTime = 0;
    bool recoil = false;
    bool endRecoil = false;
};
