#pragma once

#include "platform/ui/RectTransform.h"

/// Stretches its box over its parent.
class CanvasRepair final : public Component {
public:
    void start() override { object().rect().place(fill()); }
};
