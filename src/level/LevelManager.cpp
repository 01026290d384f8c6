/*
 * Takes a level from its id to its open scene as a chain of callbacks: request, reply, loading
 * menu, board assets, background assets, scene. Each step starts the next only when it has
 * succeeded, and the level's data and background are stored before the scene that needs them
 * opens. The id and the handler stay in fields so that a failed request can be repeated.
 */
#include "level/LevelManager.h"

#include "level/AssetManager.h"
#include "level/boosters/BoostersManager.h"
#include "net/ErrorManager.h"
#include "net/NetworkManager.h"
#include "net/Register.h"
#include "net/RequestURLS.h"
#include "services/assets/CachingLoadAssets.h"
#include "services/lang/LangManager.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/GameSceneManager.h"
#include "shell/navigation/SceneLoadController.h"
#include "shell/screen/AspectRatioUtil.h"

#include <fmt/format.h>

namespace {

constexpr int BACKGROUND_COUNT = 10;

} // namespace

void LevelManager::StartGame(int levelId, OnComplete complete) {
    startGameCompleteHandler = std::move(complete);
    levelToStart = levelId;

    Json parameters = {{"lid", levelId}};
    const std::vector<std::string> boosters = manager<BoostersManager>().getSelectedBoostersIds();
    // For the ids a and b the value becomes "a&boosters=b", which repeats the parameter once per
    // booster; this relies on the value entering the request unescaped.
    if (!boosters.empty())
        parameters["boosters"] = fmt::format("{}", fmt::join(boosters, "&boosters="));
    manager<NetworkManager>().GetRequest(RequestURLS::START_GAME, parameters, {this, &LevelManager::StartGameResult},
                                         false, Register::useVirtualServer);
}

// The handler goes in by value, so StartGame moves a copy into the field and not the field into
// itself.
void LevelManager::RetryStart() {
    StartGame(levelToStart, startGameCompleteHandler);
}

void LevelManager::StartGameResult(const Json& reply, const ServerErrors& errors) {
    if (!errors.empty()) {
        ErrorManager::ShowError(errors.front(), {this, &LevelManager::RetryStart});
        return;
    }
    if (!Utils::TryRead("the level", [&] { levelData = Match3Core::Level::LevelData::CreateFromObject(reply); })) {
        // The dialog leads to a new start-up, which downloads the levels that are missing.
        manager<NetworkManager>().ForgetLevel(levelToStart);
        ErrorManager::ShowError(localized("levelUnreadable"));
        return;
    }
    // Runs only after levelData is set, so the handler can already read the new level.
    startGameCompleteHandler();
    manager<MenuManager>().SceneLoadingMenu->Show({this, &LevelManager::LoadBoardAssets});
}

void LevelManager::LoadBoardAssets() {
    CachingLoadAssets& loader = CachingLoadAssets::instance();
    loader.StartLoading(AspectRatioUtil::isPhone ? loader.SdAssetName : loader.HdAssetName,
                        {this, &LevelManager::LoadBackgroundAssets});
}

void LevelManager::LoadBackgroundAssets() {
    CachingLoadAssets& loader = CachingLoadAssets::instance();
    loader.StartLoading(loader.backgroundAssetsName, {this, &LevelManager::AssetsLoaded});
}

void LevelManager::AssetsLoaded() {
    // Episodes count from 0 and pictures from 1: episode 0 gives episodeFon1 and episode 9 gives
    // episodeFon10. Anything beyond either end takes the nearest picture.
    const int number = std::clamp(levelData->episode, 0, BACKGROUND_COUNT - 1) + 1;
    AssetManager::instance().gameBackground = Sprite(fmt::format("episodeFon{}", number));
    LoadGame();
}

void LevelManager::LoadGame() {
    GameSceneManager::LoadGame();
}
