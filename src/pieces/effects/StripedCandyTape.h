#pragma once

#include "platform/scene/SceneObject.h"

/// A two-coloured ribbon that its template animates. It only tints it, shows it and ends it.
class StripedCandyTape final : public Component {
public:
    static constexpr float killDelay = 3.5f;

    void SetTapeColor(int color);
    /// Shows it for `killDelay` seconds.
    void Enable();
    void Kill() { object().destroy(); }

    // Set by the template. Each part draws its body itself, and its trim on its children.
    SceneObject* TapeBase = nullptr;
    SceneObject* TapeLine = nullptr;
};
