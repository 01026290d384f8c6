/*
 * Eases a tile towards full opacity and normal scale once its random delay is over. After alpha
 * passes 0.999, one last update sets the exact end values and disables the component.
 */
#include "board/tiles/TileDisplay.h"

#include "platform/core/Random.h"

void TileDisplay::start() {
    _showSpeed = Random::range(10.f, 20.f);
    invoke(&TileDisplay::Show, Random::range(0.f, 0.5f));
}

void TileDisplay::Show() {
    object().setScale(1.4f);
    _show = true;
}

void TileDisplay::update() {
    if (!_show)
        return;
    const bool settled = _sr.color.a > 0.999f;
    const float blend = settled ? 1 : Time::deltaTime * _showSpeed;
    _sr.color.a = math::lerp(_sr.color.a, 1.f, blend);
    object().localScale = math::lerp(object().localScale, Vec3(1), blend);
    setEnabled(!settled);
}
