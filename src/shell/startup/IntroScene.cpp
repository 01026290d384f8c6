/*
 * Waits for `delay`, shows the logo for `animationTime`, then fades out and switches its object
 * off. The timer and a tap both end in EndLogoAnimation, which clears playing_ at the start of the
 * fade so that further taps do nothing.
 */
#include "shell/startup/IntroScene.h"

#include "platform/io/Device.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Input.h"
#include "shell/screen/AspectRatioUtil.h"

namespace {

constexpr float FADE_TIME = 0.25f;

} // namespace

void IntroScene::start() {
    // A puzzle that is left lying lets the screen go to sleep.
    device().keepScreenAwake(false);
    AspectRatioUtil::SetDefaultOrientationSetting();
    invoke(&IntroScene::PlayAnimation, delay);
}

void IntroScene::update() {
    if (playing_ && Input::pointerDown())
        EndLogoAnimation();
}

void IntroScene::PlayAnimation() {
    logo->setActive(true);
    invoke(&IntroScene::EndLogoAnimation, animationTime);
}

void IntroScene::EndLogoAnimation() {
    playing_ = false;
    // After a tap a timed call is still pending. Left alone, it could show the logo during the
    // fade or start a second fade.
    cancelInvoke();
    AspectRatioUtil::SetDefaultOrientationSetting();
    tweenOpacity(object(), 0, FADE_TIME).onComplete({this, [this] {
                                                         logo->destroy();
                                                         object().setActive(false);
                                                     }});
}
