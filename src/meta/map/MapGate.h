#pragma once

#include "platform/ui/Text.h"

namespace Match3Core::Map {

/// The doors after an episode. They offer the next episode once the player waits at them, and go when it opens.
class MapGate final : public Component {
public:
    void activate();
    void open();
    void Buy();

    void awake() override;

    /// The episode before the gate.
    int episodeId = 0;
    bool isLastGate = false;
    bool unlocked = false;
    /// The player waits here.
    bool activated = false;

    Ref<Text> episodeTitle;
    Ref<Text> episodeName;
    Ref<SceneObject> openButton;
};

} // namespace Match3Core::Map
