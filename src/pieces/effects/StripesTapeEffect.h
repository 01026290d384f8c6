#pragma once

#include "platform/scene/SceneObject.h"

class Renderer;
class StripesTapeLine;

/// A ribbon that a striped candy sends along its line. It flies along its own x axis until it is well off the screen.
class StripesTapeEffect final : public Component {
public:
    void SetTapeColor(int color);
    void Enable();
    /// Takes it back to its start, at another place in the world, from where it flies again.
    void placeBack(Vec3 position);
    void update() override;

    // Set by the template.
    StripesTapeLine* line = nullptr;
    /// The head, and the part of it that spins.
    SceneObject* tapeBase = nullptr;
    SceneObject* cylliner = nullptr;
    std::vector<Renderer*> tinted;
    float maxXAmplitude = 0;
    float startJumpSpeed = 0;

private:
    void StartEffect();

    float goSpeed = 0;
    float jumpSpeed = 0;
    /// Negative above the board.
    float targetZ = 0;
    Vec2 limit;
};
