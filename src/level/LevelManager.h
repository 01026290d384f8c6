#pragma once

#include "level/data/LevelData.h"
#include "net/ServerError.h"
#include "platform/core/Callback.h"

/// Starts levels: asks the server for the description, keeps it for the level scene, and opens that scene.
class LevelManager final : public Object {
public:
    /// `complete` runs once the description has been read, before the scene changes.
    void StartGame(int levelId, OnComplete complete = {});
    void RetryStart();
    void LoadGame();

    /// Of the level being started or played; null before the first.
    std::shared_ptr<Match3Core::Level::LevelData> levelData;

private:
    void StartGameResult(const Json& reply, const ServerErrors& errors);
    void LoadBoardAssets();
    void LoadBackgroundAssets();
    void AssetsLoaded();

    OnComplete startGameCompleteHandler;
    int levelToStart = 0;
};
