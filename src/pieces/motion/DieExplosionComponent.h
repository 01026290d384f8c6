#pragma once

#include "board/model/TokenList.h"
#include "platform/scene/SceneObject.h"

/// Throws a blasted piece outwards, upwards and towards the eye. It flies until the piece is killed.
class DieExplosionComponent final : public Component {
public:
    explicit DieExplosionComponent(BasicToken& piece) : token(piece) {}

    void StartAnimation();
    void update() override;

private:
    BasicToken& token;
    Vec3 speed;
    float targetZ = 0;
};
