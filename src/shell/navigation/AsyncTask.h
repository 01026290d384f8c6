#pragma once

#include "platform/scene/SceneObject.h"

/// A host for routines that must outlast a scene change.
class AsyncTask final : public Component {
public:
    void awake() override { object().makePersistent(); }
};
