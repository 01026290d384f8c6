/*
 * Assembles the menu canvas and registers its menus with the one MenuManager that sits on it. The
 * manager is created first, because everything that follows is stored in its fields. Then come the
 * dimming, the login offer, the menus, the tutorial overlay and, last, the scene-change cover. A
 * menu is built by its own factory, switched off and entered in the manager's table under its
 * MenuType id, and that table is how it is found afterwards.
 */
#include "shell/views/MenuCanvas.h"

#include "level/boosters/AvailableBoosterMenu.h"
#include "level/tutorial/GPTutorialView.h"
#include "level/views/LevelViews.h"
#include "meta/comics/ComicsMenu.h"
#include "meta/comics/views/ComicsMenuView.h"
#include "meta/episodes/EpisodeCompleteMenu.h"
#include "meta/episodes/OpenEpisodeMenu.h"
#include "meta/episodes/views/EpisodeMenuViews.h"
#include "meta/offers/OfferMenu.h"
#include "meta/offers/views/OfferViews.h"
#include "services/social/FacebookLoginOffer.h"
#include "services/store/GoldStoreMenu.h"
#include "services/store/PurchasePackMenu.h"
#include "services/views/ServiceViews.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/dialogs/AlertMenu.h"
#include "shell/menus/dialogs/ErrorMenu.h"
#include "shell/menus/dialogs/LongResponseAlert.h"
#include "shell/menus/dialogs/NoLivesMenu.h"
#include "shell/menus/dialogs/QuitMenu.h"
#include "shell/menus/dialogs/RateUsMenu.h"
#include "shell/menus/dialogs/RewardedAdMenu.h"
#include "shell/menus/level/LevelCompletedMenu.h"
#include "shell/menus/level/LevelGoalMenu.h"
#include "shell/menus/level/LevelLoseMenu.h"
#include "shell/menus/level/LevelWinMenu.h"
#include "shell/menus/level/LooseMenu.h"
#include "shell/menus/level/StartGameMenu.h"
#include "shell/navigation/SceneLoadController.h"
#include "shell/screen/CanvasRepair.h"
#include "shell/views/DialogViews.h"
#include "shell/views/Kit.h"
#include "shell/views/LevelMenuViews.h"

namespace {

// At an opacity of 0.68 about a third of the picture behind still shows through.
constexpr Color DIMMING = Color::hex(0x2a0f45, 0.68f);

// The sprites handed to the manager's icon holder. Names go in exactly as written, trailing
// underscores included, and the formatter is kept away so that the groups stay readable.
std::vector<Sprite> icons() {
    // clang-format off
    return {
        // Goals
        "00", "01", "02", "03", "04", "05", "LIB_foiledNeutral_", "LIB_stripedNeutral_", "LIB_colorBombNeutral_",
        "frozenTokenDouble", "dropDownTarget0", "dropDownTarget1",
        // Boosters, small and big
        "lolliPopIcon_", "extraMoveIcon_", "freeSwitchIcon_", "sweetToothIcon_", "bombCollerIcon_", "jellyFishIcon_",
        "colorBombIcon_", "cocosWheelIcon_", "extraTimeIcon_", "stripedIcon_", "LIB_LuckyCandyIcon_",
        "LIB_ExtraMoveGiftIcon_", "LIB_LolliPopIconBig_", "LIB_ExtraMovesBig_", "LIB_FreeSwitchIconBig_",
        "LIB_BombCoolerIconBig_", "LIB_TommyGunBig_", "LIB_colorBombBig_", "LIB_jellySnakeBig_",
        "LIB_ExtraTimeIconBig_", "LIB_StrippedBig_", "LIB_LuckyCandyIconBig_", "LIB_ExtraMoveGiftBig_",
        // Gold, lives and currencies
        "LIB_goldBarsBig_", "LIB_HeartGiftIcon_", "packageDescriptionGold", "LIB_currencyVK_", "LIB_currencyOK_",
        "LIB_currencyVK_big_", "LIB_currencyOK_big_",
    };
    // clang-format on
}

void addMenus(MenuManager& manager) {
    SceneObject& canvas = manager.object();
    // The factory runs as the argument, so a menu is complete when it gets here. Switching it off
    // leaves the new canvas with no menu open. The manager keeps a bare pointer, while the menu's
    // object hangs under the canvas, so an entry must not be used after its object is destroyed.
    // Using an id twice would replace the first entry and leave its object on the canvas, out of
    // reach through the table.
    const auto add = [&manager](const char* id, StandartMenu& menu) {
        menu.object().setActive(false);
        manager.menus[id] = static_cast<IMenu*>(&menu);
    };
    add(MenuType::START_GAME_MENU, makeStartGameMenu(canvas));
    add(MenuType::GOAL_MENU, makeLevelGoalMenu(canvas));
    add(MenuType::LEVEL_WIN_MENU, makeLevelWinMenu(canvas));
    add(MenuType::LEVEL_COMPLETED_MENU, makeLevelCompletedMenu(canvas));
    add(MenuType::LEVEL_LOSE_MENU, makeLevelLoseMenu(canvas));
    add(MenuType::LOOSE_MENU, makeLooseMenu(canvas));
    add(MenuType::QUIT_MENU, makeQuitMenu(canvas));

    // One factory serves both ids. They are still two separate menus with their own objects,
    // differing here in name and title.
    add(MenuType::NO_LIVES_MENU, makeNoLivesMenu(canvas, "NoLivesMenu", "%noLivesMenuTitle%"));
    add(MenuType::ADD_LIVES_MENU, makeNoLivesMenu(canvas, "AddLivesMenu", "%addLivesMenuTitle%"));
    add(MenuType::REWARDED_ADD_MENU, makeRewardedAdMenu(canvas));
    add(MenuType::GOLD_STORE, makeGoldStoreMenu(canvas));
    add(MenuType::PURCHASABLE_PACK_MENU, makePurchasePackMenu(canvas));
    add(MenuType::OFFER_MENU, makeOfferMenu(canvas));

    add(MenuType::AVAILABLE_BOOSTER_MENU, makeAvailableBoosterMenu(canvas));
    add(MenuType::EPISODE_COMPLETE, makeEpisodeCompleteMenu(canvas));
    add(MenuType::OPEN_EPISODE_MENU, makeOpenEpisodeMenu(canvas));
    add(MenuType::COMICS_MENU, makeComicsMenu(canvas));

    add(MenuType::RATE_US_MENU, makeRateUsMenu(canvas));
    add(MenuType::ALERT_MENU, makeAlertMenu(canvas));
    add(MenuType::ERROR_MENU, makeErrorMenu(canvas));
    add(MenuType::LONG_RESPONSE_ALERT, makeLongResponseAlert(canvas));
}

} // namespace

MenuManager& makeMenuCanvas() {
    Assembly assembly;
    SceneObject& canvas = Canvas::create("MenuCanvas", SortingLayer::Menu).object();
    auto& manager = canvas.add<MenuManager>();
    manager.IconsHolder.IconsSprites = icons();

    // The shade gets a canvas of its own in the Dimming layer, so it is sorted apart from the
    // menus even though it is a child of their canvas. Without that it would be drawn as an
    // ordinary part of the Menu layer.
    manager.background = addShade(canvas, "Dimming", DIMMING);
    manager.background->object().add<CanvasRepair>();
    Canvas::addTo(manager.background->object(), SortingLayer::Dimming);

    // The offer, the tutorial and the loading cover have fields of their own and no id, so they
    // are not found through the menu table. The cover is created last, which places it after all
    // the menus among the canvas's children.
    manager.fbLoginOffer = makeFacebookLoginOffer(canvas);
    addMenus(manager);
    manager.gpTutorialView = makeTutorialView(canvas);
    manager.SceneLoadingMenu = makeSceneLoadingMenu(canvas);
    return manager;
}
