/*
 * Plays the passage from the first episode to the second through the game's own menus, with a
 * clock that the tests move by hand. Level 15 is won, the closing window leads to one that offers
 * the next episode for gold or after a day, and either way must open it once. The helpers build on
 * each other: finish the episode, reach the countdown, let the day pass, then check the opening.
 * The tests differ in what the player is doing when the countdown ends, and in how sharing or a
 * restart interrupts the way.
 */
#include "meta/MapTest.h"

#include "builtin/BuiltInServer.h"
#include "meta/comics/ComicsShown.h"
#include "meta/episodes/OpenEpisodeMenu.h"
#include "meta/progress/EpisodesManager.h"
#include "platform/core/Strings.h"
#include "platform/sdk/LocalSocialKit.h"
#include "services/economy/IPurchasablePackageManager.h"
#include "support/Found.h"

using namespace std::chrono_literals;

namespace {

/// The way from level 15 to level 16.
class GateTest : public MapTest {
protected:
    // Read from the pack that the episode names, so the sums of gold below follow the shop data.
    static int price() {
        const std::string& packId = found(manager<EpisodesManager>().GetEpisodeById(1)).packId;
        return static_cast<int>(
            found(manager<IPurchasablePackageManager>().getPurchasablePackageById(packId)).finalPrice());
    }

    // Stops at the window that closes the episode. The countdown is already running by then: a day
    // counted from here is enough to open the gate.
    void finishEpisode(int startGold = 500) {
        game.launchToMap({.level = 14, .gold = startGold});
        win(15, 2);
        skipComics();
        game.waitForMenu(MenuType::EPISODE_COMPLETE);
    }

    void reachCountdown(int startGold = 500) {
        finishEpisode(startGold);
        game.tap("EpisodeCompleteMenu/ContinueButton");
        game.waitForMenu(MenuType::OPEN_EPISODE_MENU);
    }

    // Moving the clock alone does nothing until the game runs, so one step follows to let it
    // notice the time.
    void waitADay() {
        game.machine.clock.time += 24h;
        game.robot.step();
    }

    // Episodes count from 0, so 1 is the second one and `Gate0` is the gate before it. A
    // `lastOpenedEpisode` of 2 would mean that the gate had been opened twice.
    void expectOnlySecondEpisodeOpen(int goldLeft) {
        game.settleOnMap();
        EXPECT_TRUE(button(16).levelIsOpen && avatarIsAt(16));
        EXPECT_EQ(SceneObject::find("Gate0"), nullptr);
        EXPECT_EQ(manager<EpisodesManager>().lastOpenedEpisode, 1);
        EXPECT_EQ(gold(), goldLeft);
    }

    // The order is that of the game: the comics come first, then the start menu of level 16, and
    // only then does the map settle.
    void expectOpening(int goldLeft) {
        skipComics();
        expectStartMenuOf(16);
        expectOnlySecondEpisodeOpen(goldLeft);
    }
};

TEST_F(GateTest, BuyingChargesOnceAndTheOldCountdownChangesNothing) {
    reachCountdown();
    // The countdown starts at 24 hours, so moments later it reads 23:59 and some seconds.
    EXPECT_NE(game.text("TimeToUnlock").find("23:59:"), std::string::npos);
    game.tap("OpenEpisodeMenu/BuyButton");
    expectOpening(500 - price());

    // The countdown of the bought episode would end now; it must neither open a third episode nor
    // change the gold.
    waitADay();
    expectOnlySecondEpisodeOpen(500 - price());
}

TEST_F(GateTest, BuyingAtTheGateAfterARestart) {
    reachCountdown();
    restart();
    game.settleOnMap();
    EXPECT_TRUE(avatarIsAt(15));
    game.tap("Gate0/OpenButton");
    game.tap("OpenEpisodeMenu/BuyButton");
    expectOpening(500 - price());
}

TEST_F(GateTest, TheCountdownClosesItsWindow) {
    reachCountdown();
    // The window is still open here and nothing taps it, so the opening must get it out of the way
    // by itself.
    waitADay();
    expectOpening(500);
}

TEST_F(GateTest, TheCountdownTakesItsWindowOutOfTheQueue) {
    finishEpisode();
    // The day ends while the closing window is still up and the offer has not been shown. Continue
    // must then lead straight to level 16. The comics are skipped before that tap, which is why
    // `expectOpening` does not fit here.
    waitADay();
    skipComics();
    game.tap("EpisodeCompleteMenu/ContinueButton");
    expectStartMenuOf(16);
    expectOnlySecondEpisodeOpen(500);
}

TEST_F(GateTest, TheCountdownDropsAPurchaseThatWaitsForGold) {
    // 25 gold does not cover the price, so the Buy button leads to the gold store and the purchase
    // waits there.
    reachCountdown(25);
    game.tap("OpenEpisodeMenu/BuyButton");
    game.waitForMenu(MenuType::GOLD_STORE);
    waitADay();
    skipComics();
    game.tap("GoldStoreMenu/BuyButton");
    game.waitUntil("the gold", [] { return gold() != 25; });
    const int bought = gold();
    // The gold must cover the price, otherwise a purchase that was still waiting would fail for
    // lack of it and the test would prove nothing.
    EXPECT_GE(bought, price());
    expectOnlySecondEpisodeOpen(bought);
}

TEST_F(GateTest, TheCountdownEndsBetweenRuns) {
    reachCountdown();
    game.quit();
    // No step follows, because the game is not running; it has to find the elapsed time at its
    // next start.
    game.machine.clock.time += 25h;
    restart();
    expectOpening(500);
}

TEST_F(GateTest, TheCountdownEndsOnTheStartScreen) {
    reachCountdown();
    game.launch();
    game.waitForStartScreen();
    waitADay();
    game.passStartScreen();
    expectOpening(500);
}

TEST_F(GateTest, TheCountdownEndsWhileNewStarsAreShown) {
    reachCountdown();
    game.settleOnMap();
    win(3, 3, JustReturn);
    // Makes sure that the day ends while the map is blocked; without this the test could pass on
    // an idle map.
    ASSERT_TRUE(map().isBlocked());
    waitADay();
    expectOpening(500);
}

TEST_F(GateTest, TheCountdownWaitsForALevelThatIsBeingOpened) {
    reachCountdown();
    game.settleOnMap();
    manager<UIManager>().ShowLevelStartMenu(3);
    game.tap("StartGameMenu/PlayButton");
    // The day ends after Play was tapped but before the game scene has been reached, so the level
    // must still load and be playable to its end.
    waitADay();
    game.waitForScene(GameScene::Game);
    game.playMove();
    game.winLevel();
    game.tap("LevelCompletedMenu/NextButton");
    // The episode opens on the way to the level that Next asked for.
    skipComics();
    // Next after level 3 still brings up level 4, although the avatar has moved on to level 16.
    expectStartMenuOf(4);
    expectOnlySecondEpisodeOpen(500);
}

TEST_F(GateTest, AnEpisodeWhoseIntroWasShownStillOpens) {
    reachCountdown();
    // With the intro marked as shown, no comics are skipped here: the start menu must follow the
    // purchase directly.
    ComicsShown::markIntro(1);
    game.tap("OpenEpisodeMenu/BuyButton");
    expectStartMenuOf(16);
    expectOnlySecondEpisodeOpen(500 - price());
}

TEST_F(GateTest, QuittingBeforeTheEndingDoesNotLoseIt) {
    game.launchToMap({.level = 29});
    // Level 30 ends the second episode, so the gate to look for is `Gate1`. The restart follows
    // the win at once, and the ending is skipped only after it.
    reportWin(30, 1);
    restart();
    skipComics();
    game.settleOnMap();
    game.tap("Gate1/OpenButton");
    game.waitForMenu(MenuType::OPEN_EPISODE_MENU);
}

TEST_F(GateTest, AnEpisodeWithoutAPackCannotBeBought) {
    game.launchToMap({.level = 3});
    // The window is put up directly for an episode number that has no pack, so there is neither a
    // button to tap nor a price to read.
    manager<MenuManager>().AddMenu(MenuType::OPEN_EPISODE_MENU, ShowPriority::Low, OpenEpisodeMenuParams(77));
    game.waitForMenu(MenuType::OPEN_EPISODE_MENU);
    EXPECT_EQ(Robot::findTappable("OpenEpisodeMenu/BuyButton"), nullptr);
    EXPECT_EQ(game.text("OpenEpisodeMenu/Price"), "");
}

TEST_F(GateTest, SharingLeavesTheWindowUsableUntilAPostIsMade) {
    finishEpisode();
    auto& social = found(found(SceneObject::find("LocalKits")).get<LocalSocialKit>());
    int posts = 0;
    social.onShared.add(&social, [&posts] { ++posts; });

    game.tap("EpisodeCompleteMenu/ShareButton");
    game.tap("SignInCancel");
    social.sharesFail = true;
    game.tap("EpisodeCompleteMenu/ShareButton");
    game.tap("SignInConfirm");
    // Waiting until the button can be tapped again puts the count below after the failure, not
    // before it.
    game.waitUntil("the failed post", [] { return Robot::findTappable("EpisodeCompleteMenu/ShareButton"); });
    EXPECT_EQ(posts, 0);

    social.sharesFail = false;
    // No sign-in is asked for this time, since it was confirmed above. A post that succeeds also
    // moves on to the next window without a tap on Continue.
    game.tap("EpisodeCompleteMenu/ShareButton");
    game.tap("OpenEpisodeMenu/BuyButton");
    EXPECT_EQ(posts, 1);
    expectOpening(500 - price());
}

TEST_F(GateTest, SharingSurvivesAFailedReloadAndAMissingLink) {
    // The server below holds a reference to this flag, so the launch succeeds and later reloads
    // fail once it is set.
    bool reloadFails = false;
    game.useServer([&reloadFails](const HttpRequest& request) {
        if (reloadFails && request.url.find(RequestURLS::CLIENT_INIT) != std::string::npos) {
            return HttpResponse{.status = 0, .error = "no connection"};
        }
        HttpResponse response = BuiltInServer()(request);
        // With the key renamed in each reply, the game finds no link for a beaten episode.
        response.body = Strings::replaceAll(response.body, "\"episodeBeaten\"", "\"somethingElse\"");
        return response;
    });
    finishEpisode();
    auto& social = found(found(SceneObject::find("LocalKits")).get<LocalSocialKit>());
    social.onShared.add(&social, [] { ADD_FAILURE() << "there is no link to post"; });

    reloadFails = true;
    game.tap("EpisodeCompleteMenu/ShareButton");
    game.tap("SignInConfirm");
    game.tap("ErrorMenu/RetryButton");
    // Gives the retry time to fail as well, because the flag is still set, before the error is
    // closed.
    game.robot.wait(1);
    game.tap("ErrorMenu/CloseButton");
    // This tap finds no link: it must post nothing, which the listener above would report, and
    // must leave Continue usable.
    game.tap("EpisodeCompleteMenu/ShareButton");
    game.tap("EpisodeCompleteMenu/ContinueButton");
    game.tap("OpenEpisodeMenu/BuyButton");
    expectOpening(500 - price());
}

} // namespace
