#pragma once

#include "shell/menus/StandartMenu.h"

/// A menu that appears and goes without animation.
class InstantMenu : public StandartMenu {
public:
    void StartShowAnimation() override { ShowComplete(); }
    void ShowComplete() override {
        object().setActive(true);
        StandartMenu::ShowComplete();
    }
    void StartCloseAnimation() override { CloseComplete(); }
};
