#pragma once

#include "platform/scene/SceneObject.h"

class Critter;

/// The striped maker's wheel of critters. It spins where it was made until it is sent off, and ends on arrival.
class StripedMakerEffect final : public Component {
public:
    void GoToPosition(Vec3 position, float delay, OnComplete onComplete);
    /// Calls off its roll, and lets it spin at another place in the world.
    void placeBack(Vec3 position);

    void awake() override;

    /// Set by the template.
    std::vector<Critter*> critters;

private:
    void CritterGoComplete();
    void AllCrittersGoComplete();

    OnComplete goComplete;
    int leftToComplete = 0;
};
