#include "dev/GameDriver.h"
#include "level/boosters/BoostersManager.h"
#include "meta/progress/EpisodesManager.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/progress/UserDataManager.h"
#include "net/NetworkManager.h"
#include "shell/Managers.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(Relaunch, ChangesNothingWhileTheCountdownsRunOn) {
    GameDriver game;
    const auto relaunchAfter = [&game](std::chrono::minutes time) {
        game.quit();
        game.machine.clock.time += time;
        game.launch();
        game.waitForStartScreen();
    };
    const auto ask = [](const char* path, Json parameters) {
        manager<NetworkManager>().GetRequest(path, std::move(parameters), {}, false, true);
    };
    const auto possessions = [] {
        return std::tuple(manager<UserDataManager>().balance(),
                          manager<BoostersManager>().getBoosterPackageById("TOKEN_REMOVER")->count(),
                          manager<GameProgressManager>().getShortLevelData(14)->stars);
    };

    game.seed({.level = 14, .gold = 100, .boosters = 3});
    relaunchAfter(0min);
    ask(RequestURLS::BUY, {{"code", "tokenRemover1"}});
    ask(RequestURLS::END_GAME, {{"lid", 14}, {"result", 0}, {"score", 9'000'000}});
    ask(RequestURLS::START_GAME, {{"lid", 0}});
    const auto owned = std::tuple(manager<UserDataManager>().balance(), 4, 3);
    ASSERT_LT(std::get<0>(owned), 100);
    const DateTime nextLife = std::chrono::floor<std::chrono::seconds>(wallClock().now() + 30min);

    for (int launch = 0; launch < 2; ++launch) {
        relaunchAfter(10min);
        EXPECT_EQ(possessions(), owned);
        EXPECT_EQ(manager<UserDataManager>().lives(), 4);
        EXPECT_EQ(manager<UserDataManager>().lifeAddTime(), nextLife);
        EXPECT_FALSE(manager<EpisodesManager>().GetEpisodeById(1)->unlocked);
    }

    for (const int justOpened : {1, -1}) {
        relaunchAfter(24h * 40);
        EXPECT_EQ(possessions(), owned);
        EXPECT_EQ(manager<UserDataManager>().lives(), 5);
        EXPECT_EQ(manager<EpisodesManager>().justOpenedEpisodeId(), justOpened);
        EXPECT_TRUE(manager<EpisodesManager>().GetEpisodeById(1)->unlocked);
        EXPECT_FALSE(manager<EpisodesManager>().GetEpisodeById(2)->unlocked);
    }
}

} // namespace
