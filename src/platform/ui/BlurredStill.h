#pragma once

#include "platform/ui/Graphic.h"

/// Covers the screen with a blurred still of what was drawn beneath it when it became active.
class BlurredStill final : public Graphic {
public:
    void onEnable() override;
    void draw(Brush& brush) const override;

private:
    int still_ = 0;
};
