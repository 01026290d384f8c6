#pragma once

#include "level/data/LevelData.h"
#include "level/progress/IScoreManager.h"
#include "level/progress/LevelObjective.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "shell/menus/MenuParams.h"

class PurchasablePackage;

/// For "levelWinMenu", which turns the moves left into score.
struct LevelWinMenuParams : MenuParams {
    std::shared_ptr<Match3Core::Level::LevelData> levelData;
    int movesLeft = 0;
    int scoreMult = 0;
    Ref<IScoreManager> scoreManager;
    /// Of the HUD's move counter, in the world.
    Vec3 movesTextPosition{};
};

/// For "levelLoseMenu", the offer to play on.
struct LevelLoseMenuParams : MenuParams {
    std::vector<LevelObjective> levelObjectives;
    /// Null when nothing is offered.
    std::shared_ptr<PurchasablePackage> endGamePackage;
    int loseReason = 0;
};

/// For "loseMenu", the last screen of a lost level.
struct LooseMenuParams : MenuParams {
    int levelId = 0;
    int gameOverReason = 0;
    std::shared_ptr<Match3Core::Level::LevelData> levelData;
    int score = 0;
    int ingredientsLeft = 0;
    int clearTargetsRemoved = 0;
    /// The ordered pieces still to collect.
    int itemsToOrder = 0;
    int numClearTargets = 0;

    /// The score line, and the line of the level's own goal if it has one.
    std::vector<LevelObjective> objectives() const;
};
