#pragma once

#include "platform/scene/SceneObject.h"

/// The emblem that opens the game, while start-up runs beneath it. A tap ends it early.
class IntroScene final : public Component {
public:
    bool playing() const { return playing_; }

    void start() override;
    void update() override;

    Ref<SceneObject> logo;
    // Seconds before the logo appears, and for which it stays.
    float delay = 0;
    float animationTime = 0;

private:
    void PlayAnimation();
    void EndLogoAnimation();

    bool playing_ = true;
};
