#pragma once

#include "platform/scene/SceneObject.h"

/// The island under a group of level buttons.
class MapIslandController final : public Component {
public:
    /// Bounces, when its first level opens.
    void AnimateOpen(OnComplete complete);
    /// Sorts its buttons just behind `startOrder` and its sprites behind those, the first one in front. Returns the
    /// next free order.
    int SetSortingOrders(int startOrder);

    void start() override { originPosition = object().position(); }

private:
    Vec3 originPosition;
};
