/*
 * Flies a pin to its victim and then flattens it, one update serving both legs. The first arrival
 * turns the component off, aims it at board height and lets a timed DropDown turn it on again; the
 * second shrinks the pin and destroys it.
 */
#include "pieces/effects/ColorBombPin.h"

#include "pieces/effects/EffectManager.h"
#include "pieces/motion/Approach.h"
#include "pieces/views/EffectViews.h"
#include "platform/motion/Tween.h"
#include "platform/render/Renderer.h"

namespace {
constexpr float FLIGHT_Z = -1.2f;
constexpr float TILT_DEGREES = -20;
} // namespace

void ColorBombPin::SetMaterialColor(int color) {
    mesh->color = EffectManager::GetMatreialColorsForColor(color)[0];
}

void ColorBombPin::Enable() {
    object().setScale(0);
    object().setActive(true);
    tweenScale(object(), effectScale(), 0.6f);
    tweenAngle(object(), TILT_DEGREES, 0.6f);
    // Height is negative z, so the flight runs 1.2 above the board.
    targetPosition.z = FLIGHT_Z;
}

void ColorBombPin::update() {
    currentLerpTime += Time::deltaTime;
    const Vec3 now = math::lerp(object().position(), targetPosition, approachShare(currentLerpTime, lerpTime, 0.3f));
    object().setPosition(now);
    showAtHeight(*figure, -now.z);
    if (math::equal(now, targetPosition))
        arrive();
}

void ColorBombPin::arrive() {
    setEnabled(false);
    if (dropDown) {
        tweenScale(object(), object().localScale * Vec3(1, 0, 1), 0.2f).onComplete({&object(), &SceneObject::destroy});
        return;
    }
    dropDown = true;
    targetPosition.z = 0;
    lerpTime = 1;
    // The drop is a new leg, so its share of the way is counted from zero again.
    currentLerpTime = 0;
    invoke(&ColorBombPin::DropDown, 0.2f);
}
