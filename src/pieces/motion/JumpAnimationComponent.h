#pragma once

#include "board/model/TokenList.h"
#include "platform/scene/SceneObject.h"

/// A piece's hop: it rises off the board, falls back and bounces up to three times.
class JumpAnimationComponent final : public Component {
public:
    explicit JumpAnimationComponent(BasicToken& piece) : token(piece) {}

    void Jump(float startSpeed, float delay, float gravity = 1);
    /// Also calls off a hop that has not begun.
    void stop();
    /// Negative while the piece rises.
    float speed() const { return _speed; }

    void update() override;

private:
    void _Jump() { setEnabled(true); }

    BasicToken& token;
    float _speed = 0;
    float g = 1;
    bool isOnGround = false;
    int dropCount = 0;
};
