/*
 * Holds the tables of level play and the starting values of its few variables. The built-in spawn
 * rules are written as compact rows and unfolded into one flat JSON object when the program
 * initialises its statics. The names in those rows and in spawnedTokenTypes must agree, since a
 * piece type finds its rule keys through the name.
 */
#include "level/LevelConfig.h"

#include "board/model/TokenTypes.h"
#include "platform/core/StaticReset.h"

namespace {

// The rows below are filled by position, so the order of these fields matters: two neighbouring
// flags that change places would still compile and silently alter the rules.
struct DefaultRule {
    std::string name;
    int spawn;
    int lowSpawn;
    bool movesBased;
    bool lowMovesBased;
    bool stopOnRemove;
    int max;
};

// Joins each rule's name with six suffixes. The row "ingredient" gives ingredientSpawn 4,
// ingredientLowSpawn 1, ingredientMovesBased true, ingredientLowMovesBased and
// ingredientStopOnRemove false, and ingredientMax 2.
Json defaultRules() {
    const DefaultRule rules[] = {
        {"extraTime", 40, 40, false, false, false, 2},      {"blockerRemover", 100, 100, false, false, false, 1},
        {"stripedMaker", 100, 100, false, false, false, 1}, {"ingredient", 4, 1, true, false, false, 2},
        {"luckyCandy", 50, 50, false, false, false, 1},     {"mysteryCandy", 10, 1, true, false, false, 1},
        {"chameleonCandy", 10, 1, true, false, false, 1},   {"licorice", 4, 1, true, false, true, 1},
        {"timeBomb", 10, 1, true, true, true, 1},           {"sugarKey", 10, 10, true, true, false, 0},
    };
    Json table;
    for (const DefaultRule& rule : rules) {
        table[rule.name + "Spawn"] = rule.spawn;
        table[rule.name + "LowSpawn"] = rule.lowSpawn;
        table[rule.name + "MovesBased"] = rule.movesBased;
        table[rule.name + "LowMovesBased"] = rule.lowMovesBased;
        table[rule.name + "StopOnRemove"] = rule.stopOnRemove;
        table[rule.name + "Max"] = rule.max;
    }
    return table;
}

// The header declares these variables without values, so this is where they get them. Setting the
// three sizes and speeds again also undoes what a tablet's board has put in their place.
const StaticReset reset([] {
    LevelConfig::TILE_WIDTH = 0.82f;
    LevelConfig::TILE_HEIGHT = 0.88f;
    LevelConfig::MAX_TOKEN_SPEED = 12;
    LevelConfig::userStartLevel = 0;
    LevelConfig::spawnSettings.clear();
});

} // namespace

const std::vector<std::pair<int, std::string>> LevelConfig::spawnedTokenTypes = {
    {TokenTypes::EXTRA_TIME_CANDY, "extraTime"},
    {TokenTypes::DROP_DOWN_TARGET, "ingredient"},
    {TokenTypes::BLOCKER_REMOVER, "blockerRemover"},
    {TokenTypes::STRIPED_MAKER, "stripedMaker"},
    {TokenTypes::LUCKY_CANDY, "luckyCandy"},
    {TokenTypes::MOVABLE_BLOCKER, "licorice"},
    {TokenTypes::TIME_BOMB, "timeBomb"},
    {TokenTypes::MYSTERY_CANDY, "mysteryCandy"},
    {TokenTypes::CHAMELEON_CANDY, "chameleonCandy"},
    {TokenTypes::SUGAR_KEY, "sugarKey"},
};

const Json LevelConfig::defaultSpawnSettings = defaultRules();

const std::map<std::string, Color> LevelConfig::specialElementsColors = {
    {"mainGreen", Color::bytes(27, 196, 28)},   {"additionalGreen", Color::bytes(65, 130, 61)},
    {"mainRed", Color::bytes(255, 45, 45)},     {"additionalRed", Color::bytes(149, 56, 56)},
    {"mainOrange", Color::bytes(255, 119, 0)},  {"additionalOrange", Color::bytes(104, 48, 0)},
    {"mainViolet", Color::bytes(185, 90, 250)}, {"additionalViolet", Color::bytes(130, 80, 120)},
    {"mainBlue", Color::bytes(140, 190, 250)},  {"additionalBlue", Color::bytes(80, 100, 130)},
    {"mainYellow", Color::bytes(255, 217, 0)},  {"additionalYellow", Color::bytes(149, 141, 32)},
    {"mainWhite", Color::bytes(255, 255, 255)}, {"additionalWhite", Color::bytes(250, 250, 250)},
};

// Has "main" colours only; a key such as "additionalGreen" is found in specialElementsColors but
// not here.
const std::map<std::string, Color> LevelConfig::specialEffectColors = {
    {"mainGreen", Color::bytes(115, 200, 60)},  {"mainRed", Color::bytes(255, 90, 90)},
    {"mainOrange", Color::bytes(255, 119, 0)},  {"mainViolet", Color::bytes(200, 120, 255)},
    {"mainBlue", Color::bytes(110, 200, 255)},  {"mainYellow", Color::bytes(255, 255, 30)},
    {"mainWhite", Color::bytes(255, 255, 255)},
};

// The keys include the trailing underscore, and one has a "LIB_" prefix, so a lookup needs the
// icon key exactly as written here.
const std::map<std::string, std::string> LevelConfig::buyBoostersKeys = {
    {"extraMoveIcon_", "extraMovesBuy"},      {"bombCollerIcon_", "bombCoolerBuy"},
    {"colorBombIcon_", "colorBombBuy"},       {"extraTimeIcon_", "extraTimeBuy"},
    {"freeSwitchIcon_", "freeSwitchBuy"},     {"jellyFishIcon_", "jellyFishBuy"},
    {"lolliPopIcon_", "lolliPopBuy"},         {"stripedIcon_", "stripedBuy"},
    {"LIB_LuckyCandyIcon_", "luckyCandyBuy"}, {"cocosWheelIcon_", "cocosWheelBuy"},
};
