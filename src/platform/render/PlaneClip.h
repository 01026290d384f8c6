#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// Cuts off the drawing of its object and of the object's children outside a rectangle that lies in the plane z = 0
/// of the object's parent, in the parent's units. Off while the component is disabled.
class PlaneClip final : public Component {
public:
    Rect rect;
};
