/*
 * Runs a menu from opening to closing: Init stores the callbacks, the show animation grows the
 * object to `restScale_`, and the close animation shrinks it and ends in CloseComplete. A running
 * `closeTween_` marks the menu as closing, and then showing, closing and rescaling are refused.
 * `openings_` counts the calls of Init, so that the end of a close can tell whether a callback has
 * opened the menu anew.
 */
#include "shell/menus/StandartMenu.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "services/sound/SoundManager.h"

namespace {

constexpr float ANIMATION_TIME = 0.3f;
constexpr float START_SCALE = 0.25f;

} // namespace

void StandartMenu::Init(const MenuParams& /*param*/, OnComplete onShow, OnComplete onComplete) {
    // Finishing the old close here lets it report to the old callbacks, before the new ones
    // replace them.
    if (isClosing())
        closeTween_.complete();
    ++openings_;
    showCallback = std::move(onShow);
    completeCallback = std::move(onComplete);
}

void StandartMenu::StartShowAnimation() {
    if (isClosing())
        return;
    object().setActive(true);
    setInteractable(true);
    playSound(SoundType::WINDOW_OPEN);
    showTween_.kill();
    // The start is relative to the rest scale: a menu that rests at 1.2 starts at 0.3.
    object().setScale(START_SCALE * restScale_);
    growTo(ANIMATION_TIME);
}

void StandartMenu::setRestScale(float scale) {
    // The new scale is stored in every case; a hidden menu takes it up when it next opens.
    if (std::exchange(restScale_, scale) == scale || isClosing() || !object().activeSelf())
        return;
    if (showTween_.isActive())
        growTo(ANIMATION_TIME);
    else
        object().setScale(scale);
}

void StandartMenu::growTo(float time) {
    showTween_.kill();
    showTween_ =
        tweenScale(object(), restScale_, time).ease(Ease::OutBack).onComplete({this, &StandartMenu::ShowComplete});
}

void StandartMenu::ShowComplete() {
    showCallback();
}

void StandartMenu::Hide() {
    showTween_.kill();
    object().setActive(false);
}

void StandartMenu::StartCloseAnimation() {
    if (isClosing())
        return;
    setInteractable(false);
    playSound(SoundType::WINDOW_CLOSE);
    showTween_.kill();
    closeTween_ = tweenScale(object(), closedScale * restScale_, ANIMATION_TIME)
                      .ease(Ease::InBack)
                      .onComplete({this, [this] {
                                       // Cleared first, so that a listener which reopens the menu
                                       // from within CloseComplete does not find it still closing.
                                       closeTween_ = {};
                                       CloseComplete();
                                   }});
}

void StandartMenu::CloseComplete() {
    // Both are taken before anyone is told, since a listener may call Init, which replaces the
    // callback and raises the count. If the count went from 3 to 4, the menu is in use again and
    // must not be hidden.
    const int opening = openings_;
    const OnComplete complete = completeCallback;
    menuClosed(*this);
    complete();
    if (opening == openings_)
        Hide();
}

void StandartMenu::CloseBeforeCallback() {
    const int opening = openings_;
    const OnComplete complete = completeCallback;
    menuClosed(*this);
    if (opening == openings_)
        Hide();
    complete();
}

void StandartMenu::setInteractable(bool value) {
    interactable_ = value;
    // A button that was switched off and then hidden must work when it next appears, so switching on reaches all.
    const bool includeHidden = value;
    for (Button* button : object().getAllInChildren<Button>(includeHidden))
        button->interactable = value;
    for (ScrollView* view : object().getAllInChildren<ScrollView>(includeHidden))
        view->setEnabled(value);
}
