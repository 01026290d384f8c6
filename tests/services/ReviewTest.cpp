/*
 * Checks when the player is asked to rate the game: after two wins in a row, from level ten on,
 * with a connection and once in a run. One test feeds results straight to ReviewManager, the other
 * plays two levels.
 */
#include "meta/progress/GameProgressManager.h"
#include "net/NetworkManager.h"
#include "services/review/ReviewManager.h"
#include "support/ServedGameTest.h"

namespace {

using Review = ServedGameTest;

TEST_F(Review, TwoWinsInARowFromLevelTenAskOnceInARun) {
    // 'w' is a win and 'l' a loss, each followed by the map; 'o' is a win without a connection.
    const struct {
        int level;
        std::string plays;
        // One mark for each play, '?' when the rating menu came up. In "wol" the second win
        // completes the pair offline, and the question that is due then comes after the next play,
        // although that is a loss.
        std::string asked;
    } cases[] = {{9, "www", "..."}, {10, "wwww", ".?.."}, {12, "wlww", "...?"}, {12, "wol", "..?"}};

    game.launchToMap({.level = 1});
    ReviewManager& review = ReviewManager::instance();
    for (const auto& each : cases) {
        // Makes each case a new run; a question asked in one case would otherwise silence the
        // next.
        review.Reset();
        manager<GameProgressManager>().userLevel = each.level;
        std::string asked;
        for (const char play : each.plays) {
            play == 'l' ? review.ResetStepToWatch() : review.ReduceStepToWatch();
            NetworkManager::connected = play != 'o';
            review.CheckShowReviewRequest();
            asked += game.topMenu() == MenuType::RATE_US_MENU ? '?' : '.';
            // Clears the menu, or the next play would find the old question still on top.
            manager<MenuManager>().CloseAll(true);
        }
        EXPECT_EQ(asked, each.asked) << each.plays;
    }
}

TEST_F(Review, TheMapAsksAfterTheSecondWin) {
    game.launchToMap({.level = 10});
    for (const int level : {0, 1}) {
        // Checked again after the first win, so one win must not bring the question.
        EXPECT_NE(game.topMenu(), MenuType::RATE_US_MENU);
        game.startLevel(level);
        game.winLevel();
        game.tap("LevelCompletedMenu/NextButton");
        game.waitForScene(GameScene::Map);
    }
    game.waitForMenu(MenuType::RATE_US_MENU);
}

} // namespace
