/*
 * Plays the start screen of the whole game: signing in and out, playing as a guest, failures on
 * the way and the hidden tester panel. A test seeds a player or none, launches, and works the
 * buttons as a player would, while held, edited or broken server replies create the awkward
 * moments. State that must outlast a run is checked by launching again, because only then does it
 * come from what was stored.
 */
#include "shell/ShellTest.h"

#include "net/NetworkManager.h"
#include "net/RequestURLS.h"
#include "net/SyncManager.h"
#include "services/social/FacebookManager.h"
#include "shell/startup/Main.h"

namespace {

class StartScreenTest : public ShellTest {
protected:
    static constexpr const char* SIGN_IN = "PlayButtonsSet2/PlayButton";

    void open(const SavedPlayer& player = {.level = 4, .gold = 70}) {
        game.seed(player);
        game.launch();
        game.waitForStartScreen();
    }

    // Needs the start screen with its sign-in button; the second tap answers the confirmation.
    // Whatever follows, map, level or error, is left for the caller to wait for.
    void signIn() {
        game.tap(SIGN_IN);
        game.tap(CONFIRM_SIGN_IN);
    }

    void tapLogo(int times) {
        for (int i = 0; i < times; ++i) {
            game.tap("Logo");
        }
    }
};

TEST_F(StartScreenTest, SigningInAndOutKeepsTheProgress) {
    // The key E signs out on the start screen, and also while the game is still loading.
    for (const bool whileLoading : {false, true}) {
        SCOPED_TRACE(whileLoading ? "while loading" : "on the start screen");
        open();
        signIn();
        game.settleOnMap();
        EXPECT_FALSE(SyncManager::updateAfterSync);

        game.launch();
        // In the other round nothing is awaited, so the key arrives while the game still loads.
        // Here the missing guest button first shows that the sign-in was remembered.
        if (!whileLoading) {
            game.waitForStartScreen();
            EXPECT_FALSE(SceneObject::find("GuestButton"));
        }
        game.robot.hitKey(Key::E);
        game.tap("AlertMenu/OkButton");
        game.waitForStartScreen();
        game.tap("GuestButton");
        game.settleOnMap();

        EXPECT_FALSE(FacebookManager::IsLogin());
        // These are the 70 gold and level 4 that open() seeds, now read after a sign-in, a restart
        // and a sign-out.
        EXPECT_EQ(user().balance(), 70);
        EXPECT_EQ(progress().userLevel, 4);
    }
}

TEST_F(StartScreenTest, ASignOutWhileTheLevelsDownloadShowsNoButtonBeforeTheyAreStored) {
    bool downloading = false;
    game.machine.http.holding = [&downloading](const HttpRequest& request) {
        // The added "?" makes the match end where the path ends, so a longer path with the same
        // beginning is not held.
        const bool download = request.url.find(std::string(RequestURLS::GET_LEVELS_DATA) + "?") != std::string::npos;
        // The flag stays set once the download has been seen, even when other requests come after
        // it.
        downloading = downloading || download;
        return download;
    };
    game.launch();
    game.waitUntil("the download", [&] { return downloading; });
    game.robot.hitKey(Key::E);
    // The first of the two requests belongs to the launch, the second to the reload that the
    // sign-out causes.
    game.waitUntil("the reload after the sign-out", [this] { return requested(RequestURLS::CLIENT_INIT).size() == 2; });
    game.robot.step(2);
    EXPECT_FALSE(SceneObject::find("PlayButtonsSet1"));
    EXPECT_FALSE(SceneObject::find("PlayButtonsSet2"));

    // Lets the held download through; the buttons may appear from here on.
    game.machine.http.holding = {};
    game.tap("AlertMenu/OkButton");
    game.waitForStartScreen();
    game.tap("GuestButton");
    game.waitForMenu(MenuType::GOAL_MENU);
    EXPECT_EQ(game.text("LevelGoalMenu/Title"), "Level 1");
}

TEST_F(StartScreenTest, ANewPlayerWhoSignsInStartsTheFirstLevel) {
    game.launch();
    game.waitForStartScreen();
    signIn();
    game.waitForMenu(MenuType::GOAL_MENU);
    EXPECT_EQ(game.text("LevelGoalMenu/Title"), "Level 1");
}

TEST_F(StartScreenTest, TheProgressOfTheAccountIsSavedBeforePlay) {
    open();
    editReply(RequestURLS::CLIENT_INIT, [](Json& reply) {
        reply["userData"] = {{"id", "1"}, {"balance", 555}, {"life", 5}, {"lifeTimeout", -1}, {"isNew", false}};
    });
    signIn();
    game.waitForScene(GameScene::Map);

    // From here on the server no longer sends 555, so the balance after the launch must come from
    // what was saved.
    tampering.clear();
    game.launch();
    game.waitForStartScreen();
    EXPECT_EQ(user().balance(), 555);
}

TEST_F(StartScreenTest, TheButtonsComeBackAfterEveryFailure) {
    open();
    game.tap(SIGN_IN);
    // That the button came back is proved by signIn() tapping it again.
    game.tap(CANCEL_SIGN_IN);

    breakPath(RequestURLS::SOCIAL_AUTH);
    signIn();
    game.tap("ErrorMenu/CloseButton");
    EXPECT_FALSE(FacebookManager::IsLogin());

    tampering.clear();
    breakPath(RequestURLS::CLIENT_INIT);
    signIn();
    // This failure brings no error menu to tap away, so the test waits until the button can be
    // tapped again.
    game.waitUntil("the reload to fail", [] { return Robot::findTappable(SIGN_IN) != nullptr; });

    breakPath(RequestURLS::SOCIAL_LOGOUT);
    game.robot.hitKey(Key::E);
    game.tap("ErrorMenu/CloseButton");
    EXPECT_TRUE(FacebookManager::IsLogin());
    // The failed sign-out leaves the player signed in, so one tap leads to the map and no
    // confirmation is answered.
    game.tap(SIGN_IN);
    game.waitForScene(GameScene::Map);
}

TEST_F(StartScreenTest, EveryFifteenthTapOnTheLogoFlipsTheTesterPanel) {
    open();
    // Fourteen taps do nothing and the fifteenth opens the panel. The count then starts afresh, so
    // fifteen more close it.
    tapLogo(14);
    EXPECT_FALSE(SceneObject::find("TesterPanel"));
    tapLogo(1);
    game.tap("TestServerToggle");
    EXPECT_TRUE(Main::testServer());
    tapLogo(15);
    EXPECT_FALSE(SceneObject::find("TesterPanel"));
    EXPECT_FALSE(NetworkManager::isTester());
}

TEST_F(StartScreenTest, ClearingTheDataLeavesANewPlayer) {
    open();
    tapLogo(15);
    game.tap("ClearDataButton");
    EXPECT_TRUE(Engine::current().quitRequested);

    // Clearing the data asks the game to quit, so its effect is looked at in a new run: level 0
    // and straight into the game scene, though open() had seeded level 4.
    game.launch();
    game.passStartScreen();
    EXPECT_EQ(GameSceneManager::ActiveScene(), GameScene::Game);
    EXPECT_EQ(progress().userLevel, 0);
}

} // namespace
