/*
 * Feeds level descriptions in JSON to the readers and checks which values come out, which defaults
 * fill the gaps and which input is refused. Each full description is a small playable base with a
 * few keys replaced, so a case shows only what it is about. Reading a level also sets the global
 * number of colours, and the tests use that to see whether a refused description left a trace.
 */
#include "level/data/LevelData.h"

#include "board/model/TokenTypes.h"
#include "level/LevelConfig.h"
#include "level/data/LevelDataShort.h"
#include "net/Register.h"
#include "services/util/Utils.h"
#include "support/EngineTest.h"

namespace {

using Match3Core::Level::LevelData;

class LevelDescription : public EngineTest {
protected:
    // The spawn settings are static, so they are filled from an empty object for every spawned
    // type before a test reads a level.
    LevelDescription() {
        for (const auto& [type, name] : LevelConfig::spawnedTokenTypes)
            LevelConfig::spawnSettings[type] = TokenSpawnParams::fromObject(Json::object(), type, name, 0, 0, true);
    }

    /// The least that can be played, with the members of `changes` on top.
    static std::shared_ptr<LevelData> read(const char* changes) {
        Json description = {{"numberOfColours", 5}, {"scoreNeeded", {1000, 2000, 3000}}};
        description["playField"] = std::vector(9, std::vector(9, 1));
        // Replaces whole top-level members and does not merge into them: a `playField` in the
        // changes supplies the entire board, and a null stays in place as a null.
        description.update(Json::parse(changes));
        return LevelData::CreateFromObject(description);
    }
};

TEST_F(LevelDescription, MissingKeysTakeTheirDefaults) {
    const auto level = read("{}");
    EXPECT_FALSE(level->hasMoveLimit());
    EXPECT_EQ(level->lid, -1);
    EXPECT_EQ(level->protocol, 0);
    EXPECT_TRUE(level->randomSeed1.empty() && level->portals.empty() && level->itemsToOrder.empty());
    // Reading has a side effect outside the returned object: the colours of the description end up
    // in the register.
    EXPECT_EQ(Register::numberOfColors, 5);
}

TEST_F(LevelDescription, NumbersMayComeAsTextAndSeedsAsObjects) {
    const auto level = read(R"({"moveLimit": "20", "status": 1, "scoreNeeded": ["10", 20, "30"],
        "s": [{"1": "7", "4": 2}, [[2], [5, 4]]], "itemsToOrder": [{"amount": "3", "itemType": 10}]})");
    EXPECT_EQ(level->moveLimit, 20);
    EXPECT_EQ(level->status, "1");
    EXPECT_EQ(level->scoreNeeded, (std::vector{10, 20, 30}));
    // A seed given as an object maps index to value, with gaps as 0: keys 1 and 4 fill a list of
    // six. Hence the key "6" is refused further down.
    EXPECT_EQ(level->randomSeed1, (std::vector{0, 7, 0, 0, 2, 0}));
    EXPECT_EQ(level->randomSeed2, (std::vector<std::vector<int>>{{2}, {5, 4}}));
    EXPECT_EQ(level->itemsToOrder.at(0).quantity(), 3);
}

TEST_F(LevelDescription, TheIngredientRuleTakesTheDensityAndIsCappedAtTheGoal) {
    const auto rule = [](const char* changes) { return read(changes)->getSpawnParams(TokenTypes::DROP_DOWN_TARGET); };
    // With both keys present the density wins: 5, not 2. The maximum is capped by the goal's sum,
    // so 4 becomes 2 + 1 = 3 while 2 stays. Without a goal there is no cap and 4 remains.
    EXPECT_EQ(rule(R"({"ingredientSpawn": 2, "ingredientSpawnDensity": 5})").spawnRate, 5);
    EXPECT_EQ(rule(R"({"ingredients": [2, 1], "ingredientMax": 4})").maxOnField, 3);
    EXPECT_EQ(rule(R"({"ingredients": [2, 1], "ingredientMax": 2})").maxOnField, 2);
    EXPECT_EQ(rule(R"({"ingredientMax": 4})").maxOnField, 4);
}

TEST_F(LevelDescription, AnUnplayableOneIsRejectedAndChangesNothing) {
    // Differs from the 5 colours of the base description, so a reader that stored them before
    // refusing a later key would be noticed at the end.
    Register::numberOfColors = 3;
    for (const char* changes : {
             R"({"scoreNeeded": null})",
             R"({"scoreNeeded": [1, 2]})",
             R"({"playField": [[1, 1, 1, 1, 1, 1, 1, 1, 1]]})",
             R"({"playField": [[], [], [], [], [], [], [], [], []]})",
             R"({"numberOfColours": 1})",
             R"({"numberOfColours": 2})",
             R"({"numberOfColours": 3})",
             R"({"numberOfColours": 7})",
             R"({"moveLimit": "many"})",
             R"({"status": null})",
             R"({"s": [[1]]})",
             R"({"s": [{"6": 1}, []]})",
             R"({"portals": [[[0, 0], [9, 0]]]})",
             R"({"portals": [[[0, 0]]]})",
             R"({"portals": [[[0], [1, 1]]]})",
             R"({"movingTiles": [{"id": 1, "x": 0, "y": -1, "parentId": -1}]})",
             R"({"itemsToOrder": [{"amount": 1, "itemType": 16}]})",
             R"({"itemsToOrder": [{"itemType": 1}]})",
             R"({"boosters": [3]})",
         }) {
        EXPECT_THROW(read(changes), FormatError) << changes;
    }
    EXPECT_EQ(Register::numberOfColors, 3);
}

TEST(ShortRecord, KeepsWhatItCanReadAndRejectsAWrongFlag) {
    // Bad parts are dropped one by one: the number among the booster names vanishes, and the 7
    // that is no object still yields a record with default values. A flag of the wrong type is
    // refused instead, even a 1.
    const auto levels = LevelDataShort::makeFromList(Json::parse(
        R"([{"lid": "4", "unlocked": true, "restrictedBoosters": ["LADY_BUG", 3], "tutorial": {"id": 1}}, 7])"));
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].lid, 4);
    EXPECT_EQ(levels[0].restrictedBoosters, std::vector<std::string>{"LADY_BUG"});
    EXPECT_EQ(levels[0].tutorial["id"], 1);
    EXPECT_FALSE(levels[1].unlocked);
    EXPECT_THROW(LevelDataShort::makeFromObject({{"unlocked", 1}}), FormatError);
}

} // namespace
