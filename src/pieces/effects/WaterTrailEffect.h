#pragma once

#include "pieces/effects/EffectManager.h"

class ParticleSystem;

/// The bomb cooler's drop of water, which flies to a time bomb in an arc and splashes there.
class WaterTrailEffect final : public Component {
public:
    void StartAnimation(Vec3 start, Vec3 target, float delay);
    void update() override;

    /// It has arrived.
    WaterTrailEffectComplete onDispose;

    // Set by the template.
    ParticleSystem* particleSys = nullptr;
    /// Shown only in flight.
    SceneObject* drop = nullptr;
    /// Holds both, and is shown higher and larger with the trail's height.
    SceneObject* figure = nullptr;

private:
    void Enable();
    void Dispose();

    Vec3 startPosition;
    Vec3 originalTargetPosition;
    /// Negative above the board.
    float targetZ = 0;
    float currentLerpTime = 0;
};
