/*
 * Translates the active scene's name into a GameScene and requests scene loads; the way to the
 * preloader also clears menus and the loading cover first.
 */
#include "shell/navigation/GameSceneManager.h"

#include "platform/scene/Scenes.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/SceneLoadController.h"

GameScene GameSceneManager::ActiveScene() {
    const std::string& name = Scenes::activeName();
    if (name == SceneName::MAP)
        return GameScene::Map;
    return name == SceneName::GAME ? GameScene::Game : GameScene::Preloader;
}

void GameSceneManager::LoadPreloader() {
    // Without a menu manager there is nothing to close, and the preloader is loaded all the same.
    if (auto* menus = findManager<MenuManager>()) {
        menus->CloseAll(true);
        // Nothing on the start screen takes the cover down, and it would swallow every tap.
        if (menus->SceneLoadingMenu)
            menus->SceneLoadingMenu->Hide({}, false);
    }
    Scenes::load(SceneName::PRELOADER);
}

void GameSceneManager::LoadMap() {
    Scenes::load(SceneName::MAP);
}

void GameSceneManager::LoadGame() {
    Scenes::load(SceneName::GAME);
}

void GameSceneManager::RestartScene() {
    Scenes::load(Scenes::activeName());
}
