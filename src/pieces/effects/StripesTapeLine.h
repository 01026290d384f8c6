#pragma once

#include "platform/scene/SceneObject.h"

class TubeLine;

/// The tail of a ribbon: a line of points, each of which chases the one before it, the first one the ribbon's head.
class StripesTapeLine final : public Component {
public:
    /// Gathers `pointCount` points on the head, thinning towards the tip, and shows the line in full.
    void Init(int pointCount);
    /// Lets the line melt away, once its head has left the board.
    void FadeOut() { fading = true; }
    void lateUpdate() override;

    // Set by the template.
    TubeLine* tube = nullptr;
    /// A thin tip beyond the last point.
    TubeLine* lineEnd = nullptr;
    SceneObject* targetTransform = nullptr;

private:
    Vec3 centerPosition() const;
    void SetEndPosition();

    bool fading = false;
    float opacity = 1;
};
