/*
 * Follows a new player from the first launch into the second episode, through losses, purchases,
 * absences and a login, and then tests on its own which window greets an early second launch. The
 * helpers of the long test hand one running game on to the next, so their order counts: gold is
 * bought before it pays for lives, and the lives are spent before their return is timed.
 * Belongings are read afresh from the game for each comparison.
 */
#include "builtin/ServerContent.h"
#include "journeys/Belongings.h"
#include "journeys/Traveller.h"
#include "level/LevelState.h"
#include "level/progress/LevelProgressManager.h"
#include "level/tutorial/TutorialManager.h"
#include "net/Register.h"
#include "net/offline/DataType.h"
#include "services/social/FacebookManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuType.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace {

// Counted from zero, so it is also the number of levels won when this one is next.
constexpr int LAST_LEVEL_OF_EPISODE = 14;
constexpr std::chrono::minutes LIFE_TIME(Register::lifeTimeOutMinutes);

class NewPlayer : public testing::Test {
protected:
    static Belongings has() { return Belongings::now(); }
    // Levels are won in order here, so this is also the id of the next one.
    static int levelsWon() { return static_cast<int>(has().stars.size()); }

    /// Quits, and comes back to the map after a while with everything, and with `lives` lives.
    void comeBack(std::chrono::seconds away, int lives) {
        // Lives are the one thing replaced, so an episode that opened or gold that moved during
        // the absence fails the comparison.
        Belongings expected = has();
        expected.lives = lives;
        game.quit();
        game.machine.clock.time += away;
        game.launch();
        traveller.reachMap();
        EXPECT_EQ(has(), expected) << "after " << away.count() << " s away";
    }

    void winUpTo(int levels) {
        while (levelsWon() < levels) {
            // Each win raises the count by one, which picks the following level on the next turn.
            traveller.winFromMap(levelsWon());
        }
    }

    void playTheFirstLevel() {
        game.launch();
        game.waitForStartScreen();
        traveller.enterLevel();
        // Entering goes on until the board waits for a free move, and the tutorial's swap is made
        // on the way.
        EXPECT_GT(game.level().progressManager->realTurnCount, 0) << "the tutorial's move";
        traveller.winLevel();
        traveller.reachMenu(MenuType::COMICS_MENU);
        traveller.reachMap();
        EXPECT_EQ(levelsWon(), 1);
    }

    void loseAndPlayOn() {
        const Belongings before = has();
        traveller.pickLevel(levelsWon());
        traveller.enterLevel();
        game.robot.hitKey(Key::L);
        game.tap("LevelLoseMenu/BuyButton");
        game.waitForNoMenu();
        traveller.reachBoard();
        traveller.playMove();
        traveller.winLevel();
        traveller.reachMap();
        // Playing on is paid in gold and must cost no life, and the level still counts as won.
        EXPECT_EQ(has().stars.size(), before.stars.size() + 1);
        EXPECT_EQ(has().lives, before.lives);
        EXPECT_LT(has().gold, before.gold);
    }

    void buyGold() {
        const int before = has().gold;
        game.tap("GoldStoreButton");
        game.tap("Pack3/BuyButton");
        traveller.reachMap();
        EXPECT_GT(has().gold, before);
    }

    void finishTheQuest() {
        const int before = has().gold;
        traveller.findHiddenObjects();
        const Json quest = ServerContent::initial(DataType::QUESTS_DATA).at(0);
        // Some objects were found earlier, so the total is compared with the tasks. The reward
        // comes with the last one, and the gold must rise by just that amount.
        EXPECT_EQ(has().found.size(), quest.at("tasks").size());
        EXPECT_EQ(has().gold, before + quest.at("reward").at(0).at("count").get<int>());
    }

    /// By every way of losing one: giving up, the exit button, and closing the game.
    void spendAllLives() {
        // From 5 lives the ways are: exit button, giving up, closing the game, exit button, giving
        // up.
        for (int lives = has().lives; lives > 0; --lives) {
            traveller.pickLevel(0);
            traveller.enterLevel();
            if (lives % 3 == 0) {
                // The game is closed in the middle of the level, and the life must be gone after
                // the launch.
                comeBack(5s, lives - 1);
            } else if (lives % 3 == 1) {
                game.robot.hitKey(Key::L);
            } else {
                game.tap("SettingsButton");
                game.tap("ExitButton");
                game.tap("QuitMenu/QuitButton");
            }
            traveller.reachMap();
            EXPECT_EQ(has().lives, lives - 1);
        }
        // Without lives a tap on a level brings this window instead of the start menu.
        traveller.pickLevel(0);
        EXPECT_EQ(game.topMenu(), MenuType::NO_LIVES_MENU);
    }

    void buyLives() {
        const int before = has().gold;
        game.tap("AddLivesButton");
        game.tap("AddLivesMenu/BuyButton");
        traveller.reachMap();
        EXPECT_EQ(has().lives, 5);
        EXPECT_LT(has().gold, before);
    }

    void logIn() {
        const Belongings before = has();
        game.launch();
        game.waitForStartScreen();
        game.tap("PlayButtonsSet2/PlayButton");
        game.tap("SignInConfirm");
        game.waitForScene(GameScene::Map);
        traveller.reachMap();
        EXPECT_TRUE(FacebookManager::IsLogin());
        // The login must neither add to nor replace what the guest had.
        EXPECT_EQ(has(), before);
    }

    void expectLessonsLearnt() {
        for (int lid = 0; lid < levelsWon(); ++lid) {
            // Levels without a tutorial are skipped.
            if (const Json& tutorial = member(ServerContent::levels().at(lid), "tutorial"); !tutorial.is_null()) {
                EXPECT_TRUE(manager<TutorialManager>().checkTutorialComplete(tutorial.at("id"), lid)) << lid;
            }
        }
    }

    GameDriver game;
    Traveller traveller{game};
};

TEST_F(NewPlayer, KeepsEverythingFromTheFirstLaunchToTheSecondEpisode) {
    playTheFirstLevel();
    comeBack(10s, 5);

    winUpTo(4);
    traveller.findHiddenObjects();
    loseAndPlayOn();
    comeBack(3h, 5);

    buyGold();
    // Wins 14 levels, ids 0 to 13, and leaves the episode's last one for later.
    winUpTo(LAST_LEVEL_OF_EPISODE);
    EXPECT_THAT(has().boosters, testing::Not(testing::IsEmpty()));
    finishTheQuest();
    // A clock that is set back to before the first launch must not start the gates' countdowns.
    comeBack(-48h, 5);

    spendAllLives();
    // One minute is too short for a life; the next absence brings the first.
    comeBack(1min, 0);
    comeBack(LIFE_TIME, 1);
    // The second life has to arrive while the map is open, without a launch.
    game.machine.clock.time += LIFE_TIME;
    game.waitUntil(
        "a second life", [] { return has().lives == 2; }, 1);
    buyLives();

    winUpTo(LAST_LEVEL_OF_EPISODE + 1);
    // Half of the gate's day passes here, and the login that follows must not disturb the
    // countdown.
    comeBack(12h, 5);
    logIn();
    EXPECT_EQ(has().episode, 0);
    traveller.knockAtGate(0);
    const int gold = has().gold;
    // The other half passes with the gate's window open, and the gate must open by itself. The
    // gold noted above shows later that it cost nothing.
    game.machine.clock.time += 12h;
    game.waitForMenu(MenuType::COMICS_MENU);
    traveller.reachMenu(MenuType::START_GAME_MENU);
    traveller.enterLevel();
    traveller.winLevel();
    traveller.reachMap();
    comeBack(24h * 400, 5);

    EXPECT_TRUE(FacebookManager::IsLogin());
    EXPECT_EQ(has().episode, 1);
    EXPECT_EQ(has().gold, gold);
    // 14 + 2 = 16: the fifteen levels of the first episode and one of the second.
    EXPECT_EQ(levelsWon(), LAST_LEVEL_OF_EPISODE + 2);
    expectLessonsLearnt();
}

// The story's opening plays on the first way from level 1, and only then: the next launch's entry is the welcome
// gift's.
TEST_F(NewPlayer, FindsTheWelcomeGiftAtTheSecondLaunchAfterSomeLevels) {
    playTheFirstLevel();
    winUpTo(3);
    game.quit();
    // Three levels are won by now, so this launch is the second and the first window past the
    // start screen is the gift.
    game.launch();
    game.waitForStartScreen();
    game.passStartScreen();
    game.waitForMenu(MenuType::OFFER_MENU);
}

} // namespace
