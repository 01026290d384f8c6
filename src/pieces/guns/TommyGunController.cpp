/*
 * Lines up a row of guns at a screen edge and shares one queue of targets among them. The start
 * routine hands each gun a target; from then on the guns' callbacks drive the row, giving a gun
 * the next target after a turn or hiding it when none is left. A count of active guns falls as
 * they finish, and at zero the object is destroyed.
 */
#include "pieces/guns/TommyGunController.h"

#include "pieces/guns/TommyGun.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "shell/screen/AspectRatioUtil.h"

namespace {
constexpr float rotationDelay = 0.1f;
/// On a phone they stand below the HUD, so as not to cover it.
constexpr float CARRIAGE_X_AT_TOP = 2.7f;
constexpr float CARRIAGE_X_AT_LEFT = 0.5f;
} // namespace

void TommyGunController::Init(const TommyGunSettings& settings) {
    place();
    targetTokens.assign(settings.targetsToRemove.begin(), settings.targetsToRemove.end());
    activeGuns = static_cast<int>(guns.size());
    for (TommyGun* gun : guns) {
        gun->playField = settings.playField;
        gun->rotateComplete = {this, &TommyGunController::GunRotateComplete};
        gun->hiddenComplete = {this, &TommyGunController::GunHiddenComplete};
    }
    startRoutine(StartRotation());
}

void TommyGunController::place() {
    location = AspectRatioUtil::isPhone ? TommyGunPosition::TOP : TommyGunPosition::LEFT;
    if (location == TommyGunPosition::TOP) {
        object().setPosition({0, Camera::main().screenToWorld(Screen::size()).y + 0.2f, 0});
        object().setAngle(-90);
    } else {
        object().setPosition({Camera::main().screenToWorld({0, 0}).x, 0, 0});
        object().setScale(2);
    }
    carriage->setLocalPosition({location == TommyGunPosition::TOP ? CARRIAGE_X_AT_TOP : CARRIAGE_X_AT_LEFT, 0, 0});
}

Routine TommyGunController::StartRotation() {
    for (TommyGun* gun : guns) {
        // The first gun has no wait and the others follow 0.1 apart, so the third starts about 0.2
        // after the first.
        co_await seconds(gun == guns.front() ? 0 : rotationDelay);
        // A gun without a target never turns and so never reports that it hid. It is counted off
        // here, or the count would not reach zero.
        if (targetTokens.empty())
            GunHiddenComplete();
        else
            RotateGun(*gun);
    }
}

// The queue must not be empty; both callers check first.
void TommyGunController::RotateGun(TommyGun& gun) {
    gun.Rotate(targetTokens.front());
    targetTokens.pop_front();
}

void TommyGunController::GunRotateComplete(TommyGun* gun) {
    if (targetTokens.empty())
        gun->RotateToHidePosition();
    else
        RotateGun(*gun);
}

void TommyGunController::GunHiddenComplete() {
    if (--activeGuns == 0)
        Kill();
}

void TommyGunController::Kill() {
    object().destroy();
}
