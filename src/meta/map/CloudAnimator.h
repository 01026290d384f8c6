#pragma once

#include "platform/scene/SceneObject.h"

/// Makes a cloud widen as it sinks and narrow as it rises, for ever.
class CloudAnimator final : public Component {
public:
    /// Clouds have their own chance, so that a visit to the map does not change the next board.
    explicit CloudAnimator(std::uint64_t seed) : seed_(seed) {}

    void start() override;

private:
    void Scale();

    std::uint64_t seed_;
    bool wide_ = false;
    Vec3 originalPosition;
    float animationDistance = 0;
    float animationDuration = 0;
};
