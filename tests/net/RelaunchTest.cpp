/*
 * Quits and launches a driven game while its clock is moved on, then compares what the managers
 * report with what the player had. The first test sends a few requests and checks that gold,
 * boosters and stars outlast relaunches while lives and episode openings follow the clock. The
 * second takes the last record out of four saved files between two runs and checks that the other
 * records keep their values. Expected values are noted before the relaunches, since afterwards the
 * managers are what is being tested.
 */
#include "dev/GameDriver.h"
#include "level/boosters/BoostersManager.h"
#include "meta/progress/EpisodesManager.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/progress/UserDataManager.h"
#include "meta/quests/QuestsManager.h"
#include "net/NetworkManager.h"
#include "net/offline/DataType.h"
#include "shell/Managers.h"
#include "support/Found.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;

/// -1 when the player has no such booster.
int boostersOf(const std::string& id) {
    // The lookup can give null, which has to stay apart from a count of 0: the lost booster
    // further down is expected as 0, so its package must exist again.
    const auto package = manager<BoostersManager>().getBoosterPackageById(id);
    return package ? package->count() : -1;
}

TEST(Relaunch, ChangesNothingWhileTheCountdownsRunOn) {
    GameDriver game;
    // The clock moves between quit() and launch(), so the time passes while the game is shut. The
    // first use below comes before any launch().
    const auto relaunchAfter = [&game](std::chrono::minutes time) {
        game.quit();
        game.machine.clock.time += time;
        game.launch();
        game.waitForStartScreen();
    };
    const auto ask = [](const char* path, Json parameters) {
        manager<NetworkManager>().GetRequest(path, std::move(parameters), {}, false, true);
    };
    // Read anew from the managers at each call, so that the values are those of the current run.
    const auto possessions = [] {
        return std::tuple(manager<UserDataManager>().balance(), boostersOf("TOKEN_REMOVER"),
                          found(manager<GameProgressManager>().getShortLevelData(14)).stars);
    };

    game.seed({.level = 14, .gold = 100, .boosters = 3});
    relaunchAfter(0min);
    ask(RequestURLS::BUY, {{"code", "tokenRemover1"}});
    ask(RequestURLS::END_GAME, {{"lid", 14}, {"result", 0}, {"score", 9'000'000}});
    ask(RequestURLS::START_GAME, {{"lid", 0}});
    // The 4 is the three seeded boosters and the one bought, and the 3 is the stars won in level
    // 14. The balance is read and not written out, so the test does not depend on the price; the
    // next check proves that something was paid.
    const auto owned = std::tuple(manager<UserDataManager>().balance(), 4, 3);
    ASSERT_LT(std::get<0>(owned), 100);
    // Starting level 0 took one of the five lives, and the next is due 30 minutes later. The
    // moment is fixed here, before the loop, so that a countdown begun again at a launch would
    // show.
    const DateTime nextLife = std::chrono::floor<std::chrono::seconds>(wallClock().now() + 30min);

    // Two absences of 10 minutes make 20, still short of the 30: the lives stay at 4 and the due
    // time must not move.
    for (int launch = 0; launch < 2; ++launch) {
        relaunchAfter(10min);
        EXPECT_EQ(possessions(), owned);
        EXPECT_EQ(manager<UserDataManager>().lives(), 4);
        EXPECT_EQ(manager<UserDataManager>().lifeAddTime(), nextLife);
        EXPECT_FALSE(found(manager<EpisodesManager>().GetEpisodeById(1)).unlocked);
    }

    // The first absence of 40 days opens episode 1, and that launch reports it. The second finds
    // it open already and reports -1, and even after 80 days episode 2 stays shut.
    for (const int justOpened : {1, -1}) {
        relaunchAfter(24h * 40);
        EXPECT_EQ(possessions(), owned);
        EXPECT_EQ(manager<UserDataManager>().lives(), 5);
        EXPECT_EQ(manager<EpisodesManager>().justOpenedEpisodeId(), justOpened);
        EXPECT_TRUE(found(manager<EpisodesManager>().GetEpisodeById(1)).unlocked);
        EXPECT_FALSE(found(manager<EpisodesManager>().GetEpisodeById(2)).unlocked);
    }
}

TEST(Relaunch, ARecordLostFromEachSavedListComesBackAloneAndAnOpeningPlaysOnce) {
    GameDriver game;
    game.seed({.level = 14, .gold = 100, .boosters = 3});
    game.launch();
    game.waitForStartScreen();
    manager<NetworkManager>().GetRequest(RequestURLS::END_GAME, {{"lid", 14}, {"result", 0}, {"score", 9'000'000}}, {},
                                         false, true);
    game.quit();
    // Moved on before the next launch, so that episode 1 opens in the same run that meets the
    // shortened files.
    game.machine.clock.time += 24h * 40;

    std::map<std::string, int> boosterCounts;
    std::string lostBooster;
    for (const char* kind :
         {DataType::EPISODES_DATA, DataType::BOOSTERS_DATA, DataType::QUESTS_DATA, DataType::TUTORIALS_DATA}) {
        // A reference into the file system, so the assignment below changes the file itself; at()
        // fails the test if the file was never saved.
        std::string& file = game.machine.files.contents.at(std::string(kind) + ".json");
        Json records = Json::parse(file);
        // With two records or more, the list that is left is not empty, so the loss is of one
        // record and not of the whole kind.
        ASSERT_GT(records.size(), 1u) << kind;
        // The id has to be noted before the record is erased.
        if (kind == DataType::BOOSTERS_DATA)
            lostBooster = records.back().at("id");
        records.erase(records.size() - 1);
        file = toJsonText(records);
        // Counts of the boosters that stay, to be found unchanged at each launch below.
        if (kind == DataType::BOOSTERS_DATA) {
            for (const Json& booster : records)
                boosterCounts[booster.at("id")] = booster.at("count");
        }
    }

    std::vector<int> opened;
    for (int launch = 0; launch < 3; ++launch) {
        game.launch();
        game.waitForStartScreen();
        opened.push_back(manager<EpisodesManager>().justOpenedEpisodeId());
        EXPECT_EQ(manager<UserDataManager>().balance(), 100);
        EXPECT_EQ(found(manager<GameProgressManager>().getShortLevelData(14)).stars, 3);
        for (const auto& [id, count] : boosterCounts)
            EXPECT_EQ(boostersOf(id), count) << id;
        // All that can be had of a lost record is a new one.
        EXPECT_EQ(boostersOf(lostBooster), 0);
        // Ten of each means that the erased episode and the erased quest are back, and that later
        // launches add no duplicates.
        EXPECT_EQ(manager<EpisodesManager>().episodes().size(), 10u);
        EXPECT_EQ(manager<QuestsManager>().questsData().size(), 10u);
        EXPECT_TRUE(found(manager<EpisodesManager>().GetEpisodeById(1)).unlocked);
        // Goes on from the start screen to the map, so that the next launch follows a run that got
        // that far.
        game.passStartScreen();
        game.settleOnMap();
    }
    // Episode 1 is reported by the first launch alone, though the record after it had to be made
    // anew.
    EXPECT_THAT(opened, testing::ElementsAre(1, -1, -1));
}

} // namespace
