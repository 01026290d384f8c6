#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

/// Fades and shrinks the tile sprite on its object into place, after a short random delay.
class TileDisplay final : public Component {
public:
    explicit TileDisplay(SpriteRenderer& sr) : _sr(sr) {}

    void start() override;
    void update() override;

private:
    void Show();

    SpriteRenderer& _sr;
    bool _show = false;
    float _showSpeed = 0;
};
