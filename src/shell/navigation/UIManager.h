#pragma once

#include "platform/io/WallClock.h"
#include "platform/scene/SceneObject.h"

class LevelProgressManager;

/// The way from screen to screen: opens a level's start menu, starts and quits levels, and returns to the map.
class UIManager final : public Component {
public:
    /// The settings key of the level at which the player began this run.
    static constexpr const char* INIT_USER_LEVEL_KEY = "InitUserLevel";

    /// `levelId` counts from 1 here. Without a life it offers lives first.
    void ShowLevelStartMenu(int levelId);
    void ShowNoLivesMenu(DateTime timeToAddLive, OnComplete livesAdded = {});
    void ShowGoldStoreMenu();
    void TryShowRateUsMenu();

    /// `levelId` counts from 0.
    void StartGame(int levelId, OnComplete complete = {});
    /// Opens the start menu of `nextLevelId`; when that level is not open, it unblocks the map.
    void PlayNextLevel();
    void QuitGame();

    void LoadMapScene();
    void LoadGameScene();

    /// Of the running level.
    Ref<LevelProgressManager> levelProgressManager;
    /// The map is to open the start menu of `nextLevelId` (counted from 0) once it has loaded.
    bool playNextLevel = false;
    int nextLevelId = -1;
    /// The level whose start menu was opened last, counted from 0.
    int levelStartId = 0;

private:
    void NoLivesMenuClosed();
    void LivesAddComplete();
    void StartGameAbort();

    /// Kept to try again once lives were bought.
    int showLevelStartMenuID = 0;
};
