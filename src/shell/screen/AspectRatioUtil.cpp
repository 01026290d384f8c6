/*
 * Fits orientation and cameras to the device and the board. isPhone and fieldWidth are shared
 * state: isPhone steers the camera size, the target position and the mask size, so it has to be
 * settled before SetupGameScreen runs. That call records fieldWidth, which GetTutorialMaskSize
 * reads later, and it registers itself to run again when the screen changes.
 */
#include "shell/screen/AspectRatioUtil.h"

#include "level/LevelConfig.h"
#include "meta/camera/Camera3DController.h"
#include "platform/core/StaticReset.h"
#include "platform/io/Device.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"

namespace Match3Core {

namespace {

constexpr float FIT_TIME = 4 * LevelConfig::animationDuration;
constexpr float FIT_DELAY = 1.75f * LevelConfig::animationDuration;
constexpr float PHONE_DIAGONAL_INCHES = 6;

const StaticReset reset([] {
    AspectRatioUtil::isPhone = false;
    AspectRatioUtil::fieldWidth = 0;
});

/// The ratios are width over height, in thousandths.
bool ratioIsOneOf(std::initializer_list<int> ratios) {
    // Multiplying first keeps three digits in whole numbers: 1080 by 1920 gives 562, where a plain
    // division would give 0. The comparison accepts a difference of 1 either way.
    const int ratio = Screen::width() * 1000 / Screen::height();
    return std::any_of(ratios.begin(), ratios.end(), [ratio](int each) { return std::abs(ratio - each) < 2; });
}

float cameraSize(int boardWidth, int boardHeight) {
    if (!AspectRatioUtil::isPhone)
        return 8;
    // The smallest view needs both the 2:3 screen and fewer than 9 rows; with 9 rows that screen
    // gets 5.24 like the others. Boards wider than 8 need a larger view.
    if (boardWidth <= 8)
        return AspectRatioUtil::IsIphone4s() && boardHeight < 9 ? 4.45f : 5.24f;
    return AspectRatioUtil::IsIphone4s() ? 5.7f : 6.7f;
}

void resize(Camera& camera, float size, bool animated) {
    if (!animated) {
        camera.orthographicSize = size;
        return;
    }
    tweenValue(
        &camera, [&camera] { return camera.orthographicSize; },
        [&camera](float value) { camera.orthographicSize = value; }, size, FIT_TIME)
        .ease(Ease::OutCubic)
        .delay(FIT_DELAY);
}

void move(SceneObject& object, Vec3 to, bool animated) {
    if (animated)
        tweenMove(object, to, FIT_TIME).ease(Ease::OutCubic).delay(FIT_DELAY);
    else
        object.setPosition(to);
}

void fitPerspectiveCamera(Vec3 mainPosition, float size, bool animated) {
    SceneObject* camera = SceneObject::findWithTag("3DCamera");
    if (!camera)
        return;
    // The distance grows with the view: size 6 puts the camera 2 below the main position and at
    // depth -6.
    move(*camera, {mainPosition.x, mainPosition.y - size / 3, -size}, animated);
    if (auto* controller = camera->get<Camera3DController>()) {
        // The limits follow the screen's shape: 1080 by 1920 gives 0.5625 * 0.3, about 0.17 to
        // either side.
        controller->right = Screen::size().x / Screen::size().y * 0.3f;
        controller->left = -controller->right;
        controller->UpdateCamera();
    }
}

} // namespace

void AspectRatioUtil::SetDefaultOrientationSetting() {
    isPhone = true;
    SetToPortrait();
}

void AspectRatioUtil::SetToPortrait() {
    const bool lyingDown = Screen::width() > Screen::height();
    // The fixed orientation is set only if the screen is lying down, to turn it upright; otherwise
    // it goes straight to auto-rotation.
    device().setOrientation({lyingDown ? Orientation::Portrait : Orientation::AutoRotation, true, false});
}

void AspectRatioUtil::SetToLandscape() {
    const bool upright = Screen::height() > Screen::width();
    device().setOrientation({upright ? Orientation::LandscapeLeft : Orientation::AutoRotation, false, true});
}

bool AspectRatioUtil::IsIphone4s() {
    return isPhone && ratioIsOneOf({666, 1500});
}

bool AspectRatioUtil::IsWidescreenLandscape() {
    return !isPhone && IsWidescreen();
}

bool AspectRatioUtil::IsWidescreen() {
    return ratioIsOneOf({1600, 1777, 625, 562});
}

bool AspectRatioUtil::IsPhone() {
    const float dpi = device().dotsPerInch();
    // A density of 0 is ruled out before the division and counts as no phone. At 400 dots per
    // inch, 1080 by 1920 is 2.7 by 4.8 inches, a diagonal of about 5.5, hence a phone.
    return dpi > 0 && glm::length(Screen::size() / dpi) < PHONE_DIAGONAL_INCHES;
}

void AspectRatioUtil::SetupGameScreen(int boardWidth, int boardHeight, bool hasTopRow, bool animated) {
    fieldWidth = boardWidth;
    const float size = cameraSize(boardWidth, boardHeight);
    const Vec3 target(-2, boardHeight < 9 && hasTopRow && !isPhone ? 1 : 0, -10);

    Camera& camera = Camera::main();
    // The old listener goes first, so repeated setups leave one for this camera, holding the
    // latest board. It refits without animation.
    Screen::changed().removeAll(&camera);
    Screen::changed().add(&camera, [=] { SetupGameScreen(boardWidth, boardHeight, hasTopRow, false); });
    // Comes after the listener is registered, so a camera already in place still reacts to later
    // screen changes.
    if (camera.orthographicSize == size && math::equal(camera.object().position(), target))
        return;
    resize(camera, size, animated);
    if (!isPhone)
        move(camera.object(), target, animated);
    fitPerspectiveCamera(camera.object().position(), size, animated);
}

float AspectRatioUtil::GetTutorialMaskSize() {
    // Boards under 7 wide get 180 on any device. On a phone, widths 7 and 8 give 160 and wider
    // ones 125.
    if (fieldWidth < 7)
        return 180;
    if (!isPhone)
        return 220;
    return fieldWidth > 8 ? 125 : 160;
}

} // namespace Match3Core
