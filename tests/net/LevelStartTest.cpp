/*
 * Launches the whole game with one level spoiled in the download, then presses Play with a booster
 * selected. It must end in the error menu, with lives and boosters unchanged in memory and in the
 * files.
 */
#include "level/boosters/BoosterPackage.h"
#include "level/boosters/BoostersInfo.h"
#include "level/boosters/BoostersManager.h"
#include "shell/navigation/UIManager.h"
#include "support/ServedGameTest.h"

namespace {

using LevelStart = ServedGameTest;

TEST_F(LevelStart, ALevelThatTheGameCannotReadCostsNoLifeAndNoBooster) {
    editReply(RequestURLS::GET_LEVELS_DATA, [](Json& reply) {
        for (Json& level : reply) {
            // Ids count from zero and the start menu from one, so this is the level opened as 21
            // below.
            if (level["lid"] == 20) {
                level["numberOfColours"] = 9;
            }
        }
    });
    game.launchToMap({.level = 40, .boosters = 3});
    // Taken after the launch, so that the comparison sees only what the attempt to play changes.
    const std::string savedBoosters = game.machine.files.contents.at("boosters.json");

    manager<UIManager>().ShowLevelStartMenu(21);
    game.waitForMenu(MenuType::START_GAME_MENU);
    const auto packages = manager<BoostersManager>().getBoosterPackagesByBoosterType(BoosterTypes::OUTGAME);
    const auto owned =
        std::find_if(packages.begin(), packages.end(), [](const auto& each) { return each->count() > 0; });
    // An assertion that ends the test, because the next line dereferences the iterator.
    ASSERT_NE(owned, packages.end());
    (*owned)->selectBooster();
    game.tap("StartGameMenu/PlayButton");
    game.waitForMenu(MenuType::ERROR_MENU);

    EXPECT_EQ(manager<UserDataManager>().lives(), 5);
    EXPECT_EQ(Json::parse(game.machine.files.contents.at("userData.json"))["life"], 5);
    EXPECT_EQ(game.machine.files.contents.at("boosters.json"), savedBoosters);
}

} // namespace
