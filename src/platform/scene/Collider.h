#pragma once

#include "platform/scene/SceneObject.h"

/// A box in the world that the finger can hit, around its object's origin.
class Collider final : public Component {
public:
    explicit Collider(Vec2 boxSize = {1, 1}, Vec2 boxOffset = {}) : size(boxSize), offset(boxOffset) {}

    /// The active colliders under a screen point, nearest first; at one depth, the one whose centre is closest first.
    static std::vector<Collider*> allAt(Vec2 screenPoint);

    bool contains(Vec2 screenPoint) const;

    void awake() override;

    Vec2 size;
    Vec2 offset;

    // These reach the first collider under the finger that has a listener, unless the interface is in the way.
    Event<> onPress;
    /// The finger that pressed it went up, anywhere.
    Event<> onRelease;
    /// The finger that pressed it went up on it.
    Event<> onClick;
};
