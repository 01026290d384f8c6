/*
 * Fades a shade, a text and the loading animation in and out together, in place of the base's
 * scaling. Showing and closing each stop the tweens of the other first and go on to ShowComplete
 * or CloseComplete when the shade has finished.
 */
#include "shell/menus/dialogs/LongResponseAlert.h"

#include "platform/core/Log.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/LoadingTokens.h"

namespace {

constexpr float animationTime = 0.3f;
constexpr Color WHITE;
constexpr Color INVISIBLE = WHITE.withAlpha(0);
constexpr Color SHADE = Color::bytes(70, 35, 90, 195);

} // namespace

void LongResponseAlert::awake() {
    Log::debug("LongResponceAlert");
}

void LongResponseAlert::StartShowAnimation() {
    // Without this, a close still fading could reach CloseComplete and hide the alert that has
    // just been shown.
    StopTweens();
    tokens->setScale(0);
    image->color = desc->color = INVISIBLE;
    desc->text = localized("longRequestAlertText") + "...";
    object().setActive(true);
    tokens->get<Animator>()->setTrigger(LoadingTokens::CLIP);

    // The three tweens last equally long, and only this one carries the callback, so the end is
    // reported once.
    tweenColor(*image, SHADE, animationTime).onComplete({this, &LongResponseAlert::ShowComplete});
    tweenColor(*desc, WHITE, animationTime);
    tweenScale(*tokens, 1, animationTime);
}

void LongResponseAlert::StartCloseAnimation() {
    StopTweens();
    tweenColor(*image, INVISIBLE, animationTime).onComplete({this, &LongResponseAlert::CloseComplete});
    tweenColor(*desc, INVISIBLE, animationTime);
    tweenScale(*tokens, 0, animationTime);
}

void LongResponseAlert::CloseComplete() {
    // When shown with `over`, the alert has no close handler in the manager, so it lifts the
    // dimming itself, unless a listed menu still needs it.
    if (auto& menus = manager<MenuManager>(); !menus.menuIsShowed())
        menus.CloseBackground();
    StandartMenu::CloseComplete();
}

void LongResponseAlert::StopTweens() {
    killTweens(*tokens);
    killTweens(*image);
    killTweens(*desc);
}
