/*
 * Fixture for tests that play the whole game on its map. It turns level numbers, which start at 1,
 * into the ids from 0 that the managers use, so tests speak only of buttons. A win takes three
 * steps in a fixed order: report it to the server, set the request to play on, then load the map,
 * which reads both.
 */
#pragma once

#include "dev/GameDriver.h"
#include "meta/map/MapManager.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/progress/UserDataManager.h"
#include "net/NetworkManager.h"
#include "net/RequestURLS.h"
#include "platform/scene/Camera.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"
#include "shell/navigation/UIManager.h"
#include "support/Found.h"

#include <gtest/gtest.h>

/// The whole game on its map. Levels are counted from 1 here, as on their buttons.
class MapTest : public testing::Test {
protected:
    // Whether the player leaves a won level by asking for the next one or simply goes back to the
    // map.
    enum Then { PressNext, JustReturn };

    static MapManager& map() { return found(MapManager::find()); }
    static GameProgressManager& progress() { return manager<GameProgressManager>(); }
    static int gold() { return manager<UserDataManager>().balance(); }
    static float cameraY() { return Camera::main().object().position().y; }
    static LevelButton& button(int level) { return found(map().GetLevelButtonTransformById(level - 1)); }

    static int starsOn(int level) {
        return static_cast<int>(std::ranges::count_if(button(level).stars, &SceneObject::activeSelf));
    }
    static bool avatarIsAt(int level) {
        return glm::distance(map().avatar->position(), button(level).object().position()) < 0.02f;
    }

    /// Tells the server of a win, as the end of a level does.
    static void reportWin(int level, int stars) {
        const int lid = level - 1;
        // Sends the lowest score that earns the stars: for two stars that is scoreNeeded[1]. The
        // stars must be 1 or more, as 0 would wrap to a huge index and make at() throw.
        const int score = found(progress().getShortLevelData(lid)).scoreNeeded.at(static_cast<std::size_t>(stars - 1));
        manager<UserDataManager>().selectedLevel = lid;
        manager<NetworkManager>().GetRequest(RequestURLS::END_GAME, {{"lid", lid}, {"result", 0}, {"score", score}}, {},
                                             false, true);
    }

    void win(int level, int stars, Then then = PressNext) {
        reportWin(level, stars);
        if (then == PressNext) {
            manager<UIManager>().playNextLevel = true;
            // The number of the level just won, read as an id from 0, is the next level: after
            // level 4 the id 4 means button 5.
            manager<UIManager>().nextLevelId = level;
        }
        reenterMap();
    }

    void reenterMap() {
        GameSceneManager::LoadMap();
        // Two frames only, so that the caller can still see the map before its animations have
        // run; use settleOnMap for the state after them.
        game.robot.step(2);
    }

    void restart() {
        // The same driver launches again without new seeding, so progress made earlier in the test
        // is still there.
        game.launch();
        game.passStartScreen();
    }

    void skipComics() {
        game.waitForMenu(MenuType::COMICS_MENU);
        game.tap("ComicsMenu/SkipButton");
        game.waitUntil("the comics to end", [this] { return game.topMenu() != MenuType::COMICS_MENU; });
    }

    void expectStartMenuOf(int level) {
        game.waitForMenu(MenuType::START_GAME_MENU);
        EXPECT_EQ(manager<UIManager>().levelStartId, level - 1);
    }

    GameDriver game;
};
