#pragma once

#include "platform/scene/SceneObject.h"

/// Replaces a label of the form "%textId%" with that text when its object becomes active.
class LocalizeUI final : public Component {
public:
    void onEnable() override;
};
