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

/// A plum plate, on which white and gold texts stand out.
inline SceneObject& addDarkPlate(SceneObject& panel, std::string name, const Place& place) {
    Image& plate = addImage(panel, std::move(name), "roundedBox", place);
    plate.color = Color::hex(0x6b3596);
    return plate.object();
}

/// The place of a button whose middle is `y` above the bottom of its panel.
inline Place atBottom(float x, float y, float width, float height = 100) {
    return at(x, y, width, height).from(Anchor::Bottom);
}
