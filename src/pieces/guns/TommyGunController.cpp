#include "pieces/guns/TommyGunController.h"

#include "pieces/guns/TommyGun.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "shell/screen/AspectRatioUtil.h"

namespace {
constexpr float rotationDelay = 0.1f;
constexpr float SLIDE_SECONDS = 0.3f;
/// Far enough back to take the barrels off the screen.
constexpr float HIDDEN_X = -1.5f;
/// On a phone they come down past the HUD, so as not to cover it.
constexpr float SHOWN_X_AT_TOP = 2.7f;
constexpr float SHOWN_X_AT_LEFT = 0.5f;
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
    carriage->setLocalPosition({HIDDEN_X, 0, 0});
    tweenLocalMoveX(*carriage, location == TommyGunPosition::TOP ? SHOWN_X_AT_TOP : SHOWN_X_AT_LEFT, SLIDE_SECONDS)
        .ease(Ease::OutBack);
}

Routine TommyGunController::StartRotation() {
    for (TommyGun* gun : guns) {
        co_await seconds(gun == guns.front() ? 0 : rotationDelay);
        if (targetTokens.empty())
            GunHiddenComplete();
        else
            RotateGun(*gun);
    }
}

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
    tweenLocalMoveX(*carriage, HIDDEN_X, SLIDE_SECONDS).ease(Ease::InBack);
    object().destroyAfter(SLIDE_SECONDS);
}
