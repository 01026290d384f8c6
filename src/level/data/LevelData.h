#pragma once

#include "board/spawning/TokenSpawnParams.h"
#include "board/tiles/MovingTileData.h"
#include "level/boosters/BoosterPackage.h"
#include "level/data/LevelTypes.h"
#include "level/data/OrderItem.h"
#include "platform/core/Json.h"

#include <map>
#include <memory>

namespace Match3Core::Level {

/// The description of the level being played, as the reply of "app/start_game" gives it. A missing number is -1.
struct LevelData {
    /// Throws FormatError at a description that cannot be played. An accepted one selects the layout of the cell
    /// codes and the number of colours for the whole program.
    static std::shared_ptr<LevelData> CreateFromObject(Json description);

    /// A list of integers, or an object from position (0 to 5) to integer, in which the gaps are 0.
    static std::vector<int> GetList(const Json& value);
    static std::vector<std::vector<int>> GetListOfLists(const Json& list);

    void setSpawnParams(const TokenSpawnParams& rule) { tokensSpawnParams[rule.type] = rule; }
    /// Only for the types of LevelConfig::spawnedTokenTypes.
    TokenSpawnParams& getSpawnParams(int tokenType) { return tokensSpawnParams.at(tokenType); }

    bool hasMoveLimit() const { return moveLimit != -1; }
    /// Whether the score is all that the level asks for.
    bool isScoreLevel() const { return type == LevelTypes::SCORE_TIME || type == LevelTypes::SCORE_MOVES; }

    std::map<int, TokenSpawnParams> tokensSpawnParams;
    float protocol = 0;
    int lid = -1;
    int moveLimit = -1;
    /// 4 to 6.
    int numberOfColors = -1;
    /// Pairs of an entrance and an exit, each [x, y] or [x, y, code], on the board.
    std::vector<std::vector<std::vector<int>>> portals;
    /// Nine rows of nine packed cell codes, from the top.
    std::vector<std::vector<int>> playField;
    int type = -1;
    int episode = -1;
    /// Both are empty when the level has no seeds.
    std::vector<int> randomSeed1;
    std::vector<std::vector<int>> randomSeed2;
    /// How many of each kind must come down.
    std::vector<int> ingrediends;
    int numIngredientsOnScreen = -1;
    int timeLimit = -1;
    std::vector<OrderItem> itemsToOrder;
    /// The scores of one, two and three stars.
    std::vector<int> scoreNeeded;
    std::vector<MovingTileData> movingTiles;
    int timeBombExplosionTurns = -1;
    /// Those chosen before the level.
    std::vector<BoosterPackage> boosters;
    int stars = -1;
    std::string status;
};

} // namespace Match3Core::Level
