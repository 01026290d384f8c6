#pragma once

#include "platform/scene/SceneObject.h"

#include <array>

class StripedMakerEffect;
class TommyGunController;
class WaterTrailEffect;
struct TommyGunSettings;

using WaterTrailEffectComplete = Callback<WaterTrailEffect*>;

/// Makes the pieces' effects, which then run and end by themselves. Positions are in the world.
class EffectManager final : public Component {
public:
    /// A new manager, for start-up to register.
    static EffectManager& create();

    /// The main and the additional tint of ribbons and pins.
    static std::array<Color, 2> GetMatreialColorsForColor(int color);
    /// The tint of bursts.
    static Color GetEffectColor(int color);

    void ShowIlluminateEffect(Vec3 position);
    /// Two ribbons that fly apart along a `StripedCandyDirection`.
    void AddStripedCandyTape(Vec3 position, int color, int direction, float delay);
    void AddColorBombPin(Vec3 startPosition, Vec3 targetPosition, int color, float delay);
    void AddSpecRemoveEffect(Vec3 position, int color, float delay = 0);
    /// The flash of a blast that reaches `radius` cells.
    void AddBlastEffect(Vec3 position, int color, float radius, float delay);
    StripedMakerEffect& AddStripedMakerEffect(Vec3 position);
    TommyGunController& AddTommyGunEffect(const TommyGunSettings& settings);
    WaterTrailEffect& AddWaterTrailEffect(Vec3 startPosition, Vec3 targetPosition, float delay,
                                          WaterTrailEffectComplete completeCallback);

    void awake() override;

private:
    /// Holds the pins.
    SceneObject* effectsContainer = nullptr;
};
