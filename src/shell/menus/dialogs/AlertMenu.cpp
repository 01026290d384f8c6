/*
 * Fills a one-button notice from its record and closes it on OK.
 */
#include "shell/menus/dialogs/AlertMenu.h"

#include "platform/ui/Text.h"
#include "services/sound/SoundManager.h"
#include "shell/screen/WindowFit.h"

void AlertMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    // The record is read first, so a wrong one throws before the base has replaced the callbacks.
    desc->text = param.as<AlertMenuParams>().desc;
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    buttonText->text = "OK";
    WindowFit::stretchOnPhone(*backgroundImage);
}

void AlertMenu::OkAction() {
    SoundManager::instance().PlayButtonSound();
    StartCloseAnimation();
}
