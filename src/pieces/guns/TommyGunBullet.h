#pragma once

#include "pieces/tokens/BasicToken.h"

class ParticleSystem;

/// A shot in flight. It is pooled like a piece, but lives in the world and never stands in a cell.
class TommyGunBullet final : public BasicToken {
public:
    /// Takes a shot from the board's pool and sends it off. Without a piece colour it is white.
    static void MakeBullet(PlayField& board, int shotColor, const TokenParams& flight);

    void Recycle(const RecycleParams& recycleParams) override;
    void onEnable() override {}
    void update() override;
    /// Its trail goes on where it landed until then.
    void Kill() override;

    /// Its trail; set by the template.
    ParticleSystem* particles = nullptr;

private:
    void SwitchON();
    void SwitchOff();

    TokenParams flightPlan;
    float lerpTime = 0;
    float startZ = 0;
    float currentLerpTime = 0;
    bool flying = false;
};
