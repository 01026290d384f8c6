#pragma once

#include "platform/scene/SceneObject.h"

/// Marks a window that stands between the player and the scene behind it, such as a question box. Whatever in the
/// scene must not go on unseen asks `anyOpen` and waits.
class Modal final : public Component {
public:
    Modal();

    /// An active window holds a Modal.
    static bool anyOpen();
};
