/*
 * Leads the player between the map, a level's start menu and the level itself. ShowLevelStartMenu
 * is the centre: it opens either the start menu or the window for missing lives, and the callbacks
 * it hands out come back here to retry or to return to the map. Level numbers change base on the
 * way, from 1 for ShowLevelStartMenu to 0 for the stored ids and StartGame.
 */
#include "shell/navigation/UIManager.h"

#include "level/LevelManager.h"
#include "level/progress/LevelProgressManager.h"
#include "meta/offers/OfferManager.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/progress/UserDataManager.h"
#include "net/ServerRequester.h"
#include "platform/io/SettingsStore.h"
#include "services/economy/GoldStore.h"
#include "services/util/SettingKeys.h"
#include "services/util/Utils.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/dialogs/NoLivesMenu.h"
#include "shell/menus/dialogs/RateUsMenu.h"
#include "shell/menus/level/StartGameMenu.h"
#include "shell/navigation/GameSceneManager.h"

namespace {

constexpr int RATE_US_LEVEL = 10;
constexpr int RATE_US_LEVELS_IN_RUN = 3;

} // namespace

void UIManager::ShowLevelStartMenu(int levelId) {
    // Stored before the lives check, because LivesAddComplete repeats the call with this number.
    showLevelStartMenuID = levelId;
    auto& user = manager<UserDataManager>();
    if (user.lives() <= 0) {
        ShowNoLivesMenu(user.lifeAddTime(), {this, &UIManager::LivesAddComplete});
        return;
    }
    // Level 5 on the map has id 4. An id without level data opens no menu and leaves the selected
    // level as it was.
    const int lid = levelId - 1;
    const LevelDataShort* level = manager<GameProgressManager>().getShortLevelData(lid);
    if (!level)
        return;
    user.selectedLevel = levelStartId = ServerRequester::debugLevelIndex = lid;
    manager<MenuManager>().AddMenu(MenuType::START_GAME_MENU, ShowPriority::Low,
                                   StartGameMenuParams(*level, {this, &UIManager::StartGameAbort}));
}

void UIManager::ShowNoLivesMenu(DateTime timeToAddLive, OnComplete livesAdded) {
    // A refill time already past would give a negative span, so it is raised to zero.
    const auto timeLeft = std::max(timeToAddLive - wallClock().now(), DateTime::duration::zero());
    manager<MenuManager>().AddMenu(MenuType::NO_LIVES_MENU, ShowPriority::Low,
                                   NoLivesMenuParams(Utils::TimeSpanToString(timeLeft), std::move(livesAdded)), {},
                                   {this, &UIManager::NoLivesMenuClosed});
}

void UIManager::NoLivesMenuClosed() {
    // Still without a life, the player cannot start, so this counts as giving up the level.
    if (manager<UserDataManager>().lives() <= 0)
        StartGameAbort();
}

void UIManager::LivesAddComplete() {
    ShowLevelStartMenu(showLevelStartMenuID);
}

void UIManager::StartGameAbort() {
    // On the map the closed menu already reveals the right screen; from any other scene the map
    // has to be loaded.
    if (GameSceneManager::ActiveScene() != GameScene::Map)
        LoadMapScene();
}

void UIManager::ShowGoldStoreMenu() {
    const auto store = std::make_shared<GoldStore>();
    store->showStore();
    manager<OfferManager>().addGoldStore(store);
}

void UIManager::TryShowRateUsMenu() {
    SettingsStore& settings = settingsStore();
    if (settings.has(RateUsMenu::ANSWERED_KEY))
        return;
    const int level = manager<GameProgressManager>().userLevel;
    // A run begun at level 8 qualifies from level 11, as 11 - 3 = 8. At exactly level 10 neither
    // the run nor the flag is consulted.
    const bool madeHeadway = settings.has(INIT_USER_LEVEL_KEY) &&
                             level - RATE_US_LEVELS_IN_RUN >= settings.getInt(INIT_USER_LEVEL_KEY) &&
                             settings.getInt(SettingKeys::CAN_SHOW_RATE_US) == 1;
    if (level == RATE_US_LEVEL || (level > RATE_US_LEVEL && madeHeadway)) {
        settings.setInt(SettingKeys::CAN_SHOW_RATE_US, 0);
        manager<MenuManager>().AddMenu(MenuType::RATE_US_MENU, ShowPriority::High);
    }
}

void UIManager::StartGame(int levelId, OnComplete complete) {
    manager<LevelManager>().StartGame(levelId, std::move(complete));
}

void UIManager::PlayNextLevel() {
    // Cleared before the level is looked up, so the request is used up even if that level is not
    // open.
    playNextLevel = false;
    const LevelDataShort* next = manager<GameProgressManager>().getShortLevelData(nextLevelId);
    if (next && next->unlocked)
        ShowLevelStartMenu(nextLevelId + 1);
    else
        EventManager::BlockMap(false);
}

void UIManager::QuitGame() {
    // Outside a level the reference may be empty, and a level that has ended must not get a second
    // result.
    if (levelProgressManager && !levelProgressManager->hasEnded())
        levelProgressManager->GameOver(GameResult::QUIT);
}

void UIManager::LoadMapScene() {
    GameSceneManager::LoadMap();
}

void UIManager::LoadGameScene() {
    GameSceneManager::LoadGame();
}
