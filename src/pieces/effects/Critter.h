#pragma once

#include "platform/scene/SceneObject.h"

class TubeLine;

/// One snake of the striped maker's wheel. Its head circles a centre that tumbles in space, and its body follows.
class Critter final : public Component {
public:
    void Init();
    /// Curls up at the wheel's centre, `index` thirds of a turn from the first critter.
    void takeStartPose(int index);
    void GoToPosition(Vec3 position, OnComplete onArrival);
    void update() override;

    // Set by the template.
    TubeLine* tube = nullptr;
    SceneObject* head = nullptr;

private:
    void Rotate(float yAngle, float zAngle);
    Vec3 centerPosition() const;

    SceneObject* center = nullptr;
    SceneObject* firstPoint = nullptr;
    Vec3 goPosition;
    bool go = false;
    OnComplete goComplete;
};
