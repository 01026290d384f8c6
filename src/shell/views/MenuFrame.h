#pragma once

#include "services/sound/SoundManager.h"
#include "shell/menus/StandartMenu.h"
#include "shell/views/Kit.h"

/// Makes a window's panel the object of a menu.
template <class Menu>
Menu& addMenuTo(const Kit::Window& window, std::string name) {
    window.panel.name = std::move(name);
    return window.panel.add<Menu>();
}

/// A close button that only closes the menu.
inline void addPlainCloseButton(StandartMenu& menu) {
    Kit::addCloseButton(menu.object()).onClick.add(&menu, &StandartMenu::StartCloseAnimation);
}

/// The place of a button whose middle is `y` above the bottom of its panel.
inline Place atBottom(float x, float y, float width, float height = 100) {
    return at(x, y, width, height).from(Anchor::Bottom);
}
