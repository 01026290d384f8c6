/*
 * Builds a booster's button and the window that presents an available booster. Each function
 * creates its objects under the given parent, stores references to the changeable parts in the
 * component, and connects the clicks to that component's methods. Icons and texts that depend on
 * the booster are left empty here.
 */
#include "level/boosters/AvailableBoosterMenu.h"
#include "level/views/LevelViews.h"
#include "services/sound/SoundManager.h"
#include "shell/screen/AspectRatioUtil.h"
#include "shell/views/Kit.h"

BoosterButton& makeBoosterButton(SceneObject& parent, BoosterButtonType type) {
    Assembly assembly;
    SceneObject& root = addBox(parent, "Booster", at(0, 0, 112, 112));
    auto& booster = root.add<BoosterButton>();
    booster.currentButtonType = type;
    booster.back = root.add<Image>("boosterSlot");
    booster.button = root.add<Button>();
    booster.button->onClick.add(&booster, &BoosterButton::Click);

    booster.imageEffect1 = addImage(root, "Ring", "ring", at(0, 2, 104, 104));
    booster.imageEffect1->object().setActive(false);
    booster.icon = addIcon(root, "Icon", {}, at(0, 3, 80, 80));

    // Each badge starts inactive, so a new button wears none until its state is known.
    const auto addBadge = [&root](const char* name, Sprite sprite, const Place& place) -> SceneObject& {
        SceneObject& badge = addImage(root, name, sprite, place).object();
        badge.setActive(false);
        return badge;
    };
    // On a tablet the in-game badges stay inside the slot, whose half is 56: the count reaches 30
    // + 22.5 = 52.5 from the middle. Elsewhere it reaches 35 + 24 = 59 and hangs over the rim.
    const bool onTablet = type == BoosterButtonType::InGame && !AspectRatioUtil::isPhone;
    booster.countContainer = addBadge("Count", "badgeRed", onTablet ? at(30, -30, 45, 45) : at(35, -33, 48, 48));
    booster.countText = addText(*booster.countContainer, "Number", "", Kit::outlined(26), at(0, 2, 44, 40));
    booster.addContainer = addBadge("Add", "badgeGreen", onTablet ? at(30, -30, 50, 50) : at(35, -33, 48, 48));
    addImage(*booster.addContainer, "Plus", "plusMark", at(0, 1, 32, 32));
    booster.lockContainer = addBadge("Lock", "lock", at(32, -30, 50, 50));
    // For the other button types this reference stays unset, so code that uses it has to allow for
    // that.
    if (type == BoosterButtonType::StartMenu)
        booster.selectetContainer = addBadge("Selected", "checkMark", at(32, 32, 56, 56));
    return booster;
}

AvailableBoosterMenu& makeAvailableBoosterMenu(SceneObject& parent) {
    Assembly assembly;
    SceneObject& root = addBox(parent, "AvailableBoosterMenu");
    auto& menu = root.add<AvailableBoosterMenu>();
    // The booster is shown by its icon and what it does.
    SceneObject& panel = Kit::addWindow(root, "%availableBoosterTitle%", at(0, 0, 620, 700)).panel;

    Kit::addRays(panel, at(0, 120, 400, 400));
    menu.boosterIcon = addIcon(panel, "Icon", {}, at(0, 120, 240, 240));
    Kit::pulse(menu.boosterIcon->object());
    menu.boosterDesc = addText(panel, "Description", "", Kit::body(), at(0, -93, 520, 146));

    // The click handler outlives this call, so it keeps its own copy of `action`; `menu` refers to
    // the component itself, not to a local of this function.
    const auto bind = [&menu](Button& button, void (AvailableBoosterMenu::*action)()) {
        button.onClick.add(&menu, [&menu, action] {
            SoundManager::instance().PlayButtonSound();
            (menu.*action)();
        });
    };
    bind(Kit::addButton(panel, "PlayOnButton", "%availableBoosterButton%", at(0, -240, 340, 100)).button,
         &AvailableBoosterMenu::PlayOn);
    bind(Kit::addCloseButton(panel), &AvailableBoosterMenu::StartCloseAnimation);

    root.setActive(false);
    return menu;
}
