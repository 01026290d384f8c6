/*
 * Builds the object trees of the two episode menus and connects their buttons and references.
 * addEpisodeWindow lays down what both share, which is the spools, the panel, the rays and the
 * heroine's stand, and returns the panel. Each make function then adds its own texts and buttons
 * to that panel. OpenEpisodeMenu fills in the texts that are created empty for it here.
 */
#include "meta/episodes/views/EpisodeMenuViews.h"

#include "shell/views/Kit.h"

namespace {

/// Returns the panel.
SceneObject& addEpisodeWindow(EpisodeWindow& menu, const char* title, Sprite emblem, Sprite ornament, Vec2 girlFeet) {
    SceneObject& root = menu.object();
    // The y given here does not last, since resetDecorations overwrites it; the x stays and is the
    // one celebrate aims at.
    SceneObject& left = addIcon(root, "LeftSpool", ornament, at(-150, 0, 140, 140)).object();
    SceneObject& right = addIcon(root, "RightSpool", ornament, at(150, 0, 140, 140)).object();
    left.setAngle(16);
    right.setAngle(-16);
    // The order matches the tables in EpisodeWindow.cpp, where index 0 has the highest and
    // earliest rise.
    menu.spools = {addIcon(root, "MiddleSpool", emblem, at(0, 0, 180, 180)).object(), left, right};

    SceneObject& panel = Kit::addWindow(root, title, at(0, -50, 620, 740)).panel;
    Kit::addCloseButton(panel).onClick.add(&menu, &StandartMenu::StartCloseAnimation);

    for (const float size : {480.f, 380.f}) {
        // The rays are centred 170 above the heroine's feet: feet at (0, -80) put them at (0, 90).
        Image& rays = addImage(panel, "Light", "rays", at(girlFeet.x, girlFeet.y + 170, size, size));
        rays.color = Kit::GOLD.withAlpha(0.7f);
        // The size doubles as the starting angle: 480 is the same as 120 degrees, so the two sets
        // of rays start 100 degrees apart and, turning at one speed, stay so.
        rays.object().setAngle(size);
        menu.lights.emplace_back(rays.object());
    }
    // Nothing else may be put under the stand, because destroyGirl destroys all of its children.
    menu.girlStand = panel.addChild("GirlStand", Vec3(girlFeet, 0));
    menu.girlStand->setScale(88);
    return panel;
}

} // namespace

EpisodeCompleteMenu& makeEpisodeCompleteMenu(SceneObject& parent) {
    Assembly assembly;
    auto& menu = addBox(parent, "EpisodeCompleteMenu").add<EpisodeCompleteMenu>();
    SceneObject& panel = addEpisodeWindow(menu, "%episodeCompleteTitle%", "trophy", "starOn", {0, -80});
    menu.episodeNameText = addText(panel, "EpisodeName", "", Kit::plain(48), at(0, -150, 540, 70));
    Kit::addButton(panel, "ShareButton", "%episodeMenuBtn%", at(-138, -265, 260, 100), Kit::Tint::Blue)
        .button.onClick.add(&menu, &EpisodeCompleteMenu::Share);
    // Continue does the same as the close button of the window.
    Kit::addButton(panel, "ContinueButton", "%episodeCompleteContinue%", at(138, -265, 260, 100))
        .button.onClick.add(&menu, &EpisodeCompleteMenu::StartCloseAnimation);
    return menu;
}

OpenEpisodeMenu& makeOpenEpisodeMenu(SceneObject& parent) {
    Assembly assembly;
    auto& menu = addBox(parent, "OpenEpisodeMenu").add<OpenEpisodeMenu>();
    SceneObject& panel = addEpisodeWindow(menu, "%openEpisodeMenuHeader%", "key", "heartBig", {-130, -70});
    addIcon(panel, "Doors", "mapGateDoors", at(140, 170, 170, 176));
    menu.EpisodeNameText = addText(panel, "EpisodeName", "", Kit::plain(36).wrapped(), at(140, 0, 270, 150));

    SceneObject& timer = Kit::addPlate(panel, "Timer", at(0, -145, 540, 88));
    addIcon(timer, "Clock", "clock", at(52, 0, 72, 72).from(Anchor::Left));
    menu.TimeToUnlock = addText(timer, "TimeToUnlock", "", Kit::outlined(38), at(38, 0, 430, 64));

    const Kit::CaptionButton buy = Kit::addButton(panel, "BuyButton", "", at(0, -268, 500, 104));
    buy.button.onClick.add(&menu, &OpenEpisodeMenu::Buy);
    // The caption spans -217 to 73 and the price tag 75 to 225, so they fit side by side in the
    // 500 wide button.
    buy.label.rect().place(at(-72, 5, 290, 70));
    menu.buyButton = buy.button;
    menu.BuyText = buy.label;
    // Coin and price share one box, so that Init can hide both at once when there is no pack.
    menu.priceTag = addBox(buy.button.object(), "PriceTag", at(150, 5, 150, 70));
    addIcon(*menu.priceTag, "Coin", "coin", at(-44, 0, 54, 54));
    menu.PriceText = addText(*menu.priceTag, "Price", "", Kit::outlined(42), at(30, 0, 90, 64));
    return menu;
}
