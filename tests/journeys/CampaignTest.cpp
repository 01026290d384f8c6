/*
 * Plays the campaign through in one run and compares the windows met on the way with a table
 * worked out from the server's content. A hook after each frame files a watched window under the
 * number of levels won at that moment, so the count has to rise right after a win, before the next
 * window opens. The loop wins a level, passes the gate if an episode ended, and goes on to the
 * next start menu. A second launch then has to bring back the same belongings.
 */
#include "builtin/ServerContent.h"
#include "journeys/Belongings.h"
#include "journeys/Traveller.h"
#include "meta/progress/GameProgressManager.h"
#include "net/offline/DataType.h"
#include "platform/core/Flaws.h"
#include "shell/Managers.h"
#include "shell/menus/MenuType.h"
#include "shell/navigation/UIManager.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace {

/// The windows that belong to one place of the campaign, by the number of levels won before them.
using Milestones = std::map<int, std::vector<std::string>>;

Milestones expectedMilestones() {
    const Json episodes = ServerContent::initial(DataType::EPISODES_DATA);
    // The story begins after the first level.
    Milestones milestones = {{1, {MenuType::COMICS_MENU}}};
    for (const Json& episode : episodes) {
        // The index counts from zero and the key counts wins: an episode that finishes at index 14
        // has its windows under 15.
        auto& windows = milestones[episode.at("finishLevelIndex").get<int>() + 1];
        windows = {MenuType::COMICS_MENU, MenuType::EPISODE_COMPLETE};
        // No gate follows the last episode, so nothing opens after it.
        if (episode != episodes.back()) {
            windows.insert(windows.end(), {MenuType::OPEN_EPISODE_MENU, MenuType::COMICS_MENU});
        }
    }
    // This runs after the episodes, whose loop assigns whole lists and would wipe a booster
    // entered earlier. A booster for level 8 belongs to 7 wins.
    for (const Json& booster : ServerContent::initial(DataType::BOOSTERS_DATA)) {
        milestones[booster.at("restrictions").at("availableInLevel").get<int>() - 1].push_back(
            MenuType::AVAILABLE_BOOSTER_MENU);
    }
    return milestones;
}

class Campaign : public testing::Test {
protected:
    void noteMilestone() {
        static const std::set<std::string> watched = {MenuType::COMICS_MENU, MenuType::EPISODE_COMPLETE,
                                                      MenuType::OPEN_EPISODE_MENU, MenuType::AVAILABLE_BOOSTER_MENU};
        // The right side is a reference, read after the exchange, so the former menu is compared
        // with the new one. A window that stays open for many frames is noted once.
        if (std::exchange(lastMenu, game.topMenu()) != lastMenu && watched.contains(lastMenu)) {
            milestones[won].push_back(lastMenu);
        }
    }

    /// In turn: for gold, by waiting on the map, and by coming back the next day.
    void passGate(int episodeId) {
        traveller.reachMenu(MenuType::OPEN_EPISODE_MENU);
        // Gate 0 is bought, gate 1 opens on the map, gate 2 after a launch, and gate 3 is bought
        // again.
        if (episodeId % 3 == 0) {
            game.tap("OpenEpisodeMenu/BuyButton");
            game.waitForMenu(MenuType::COMICS_MENU);
            return;
        }
        traveller.reachMap();
        game.machine.clock.time += 25h;
        if (episodeId % 3 == 2) {
            game.launch();
        }
        traveller.reachMenu(MenuType::COMICS_MENU);
    }

    GameDriver game;
    Traveller traveller{game};
    int won = 0;
    Milestones milestones;
    std::string lastMenu;
};

TEST_F(Campaign, OnePlayerWinsEveryLevelAndMeetsEveryMilestoneOnce) {
    const int levels = static_cast<int>(ServerContent::levels().size());
    const Json episodes = ServerContent::initial(DataType::EPISODES_DATA);
    game.robot.afterFrame = [this] { noteMilestone(); };
    game.launch();

    for (int episode = 0; won < levels;) {
        SCOPED_TRACE(testing::Message() << "level " << won + 1);
        traveller.enterLevel();
        traveller.winLevel();
        // Stars hold one entry per level, so a win that is not recorded shows here at once.
        ASSERT_EQ(std::ssize(Belongings::now().stars), ++won);

        game.tap("LevelCompletedMenu/NextButton");
        if (won == levels) {
            break;
        }
        // With index 14 just won, 15 > 14 holds: gate 0 is passed and the next episode's end is
        // awaited.
        if (won > episodes[episode].at("finishLevelIndex")) {
            passGate(episode++);
        }
        // Next leads to the start menu, unless a quest has something to explain.
        traveller.goOnUntil("the next level",
                            [this] { return traveller.isOnMap() || game.topMenu() == MenuType::START_GAME_MENU; });
        // An episode's story ends on the start menu of its first level, which may be won already.
        if (game.topMenu() == MenuType::START_GAME_MENU && manager<UIManager>().levelStartId != won) {
            game.tap("StartGameMenu/CloseButton");
            traveller.reachMap();
        }
        if (traveller.isOnMap()) {
            traveller.findHiddenObjects();
            traveller.pickLevel(won);
        }
    }
    traveller.reachMap();
    traveller.findHiddenObjects();
    const Belongings atTheEnd = Belongings::now();
    EXPECT_EQ(atTheEnd.found.size(), 3 * episodes.size());

    // The hook is still set, so a milestone that comes up again after this launch spoils the
    // comparison below.
    game.launch();
    traveller.reachMap();
    traveller.pickLevel(0);
    EXPECT_EQ(Belongings::now(), atTheEnd);
    EXPECT_EQ(milestones, expectedMilestones());
    EXPECT_THAT(Flaws::take(), testing::IsEmpty());
}

} // namespace
