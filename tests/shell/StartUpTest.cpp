/*
 * Follows the game from launch to the start screen and on to the map or first level, with the
 * server healthy, broken, or sending odd replies. Most tests first call playOnce() to leave the
 * files of a returning player, then spoil a reply or a file and launch again. They check which
 * side wins, the saved state or the server's, and which requests went out. An install without
 * files cannot fall back on anything and must stop with an error, while a returning player keeps
 * the progress.
 */
#include "shell/ShellTest.h"

#include "builtin/ServerContent.h"
#include "level/boosters/BoostersManager.h"
#include "meta/progress/EpisodesManager.h"
#include "meta/quests/QuestsManager.h"
#include "net/ErrorManager.h"
#include "net/NetworkManager.h"
#include "net/Register.h"
#include "net/RequestURLS.h"
#include "platform/ui/Text.h"
#include "services/assets/CachingLoadAssets.h"
#include "shell/startup/Main.h"
#include "support/Found.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

class StartUp : public ShellTest {
protected:
    /// Leaves every file that a player has after pressing Play once.
    void playOnce(const SavedPlayer& player = {.level = 4, .gold = 70}) {
        game.launchToMap(player);
        // Forgets the requests of this first run, so that tests count only those that follow.
        requests.clear();
    }

    void relaunch() {
        game.launch();
        game.waitForStartScreen();
    }

    // Looks at the direct children of the Managers object, where a second start-up would leave its
    // duplicates.
    static int countObjects(std::string_view name) {
        const auto children = Managers::instance().object().children();
        return static_cast<int>(
            std::count_if(children.begin(), children.end(), [name](auto* child) { return child->name == name; }));
    }
};

TEST_F(StartUp, AGuestGoesToTheFirstLevelUntilAMatchHasBeenMade) {
    game.options.server.clear();
    breakPath("");
    // Starting twice shows that merely reaching the level changes nothing. It takes the move below
    // for the next launch to go to the map.
    for (int run = 0; run < 2; ++run) {
        game.launch();
        game.passStartScreen();
        ASSERT_EQ(GameSceneManager::ActiveScene(), GameScene::Game);
    }
    game.playMove();

    game.launch();
    game.passStartScreen();
    EXPECT_EQ(GameSceneManager::ActiveScene(), GameScene::Map);
    EXPECT_TRUE(requests.empty());
}

TEST_F(StartUp, TheUserIdOfTheFirstLoginIsSentFromThenOn) {
    // The "&" in the id must be sent as %26, or it would end the parameter early. The first login
    // has no id yet and the second carries it.
    editReply(RequestURLS::CLIENT_AUTH, [](Json& reply) { reply["uid"] = "u&7"; });
    relaunch();
    relaunch();

    const auto logins = requested(RequestURLS::CLIENT_AUTH);
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_THAT(logins[0], EndsWith("&sid=4&android_id=&google_aid="));
    EXPECT_THAT(logins[1], EndsWith("&uid=u%267"));
    EXPECT_THAT(CachingLoadAssets::bundleUrl, EndsWith(".invalid/bundles/i/1/backgrounds?v=1"));
}

TEST_F(StartUp, AFreshInstallStopsAtAnyFailureAndOkStartsOver) {
    for (const char* path :
         {RequestURLS::CLIENT_AUTH, "lang", RequestURLS::CLIENT_INIT, RequestURLS::GET_LEVELS_DATA}) {
        SCOPED_TRACE(path);
        game.quit();
        // Each path starts from an install without files; saved data from the round before would
        // let the game go on without the server.
        game.machine.files.contents.clear();
        breakPath(path);
        game.launch();
        game.waitForMenu(MenuType::ERROR_MENU);
        EXPECT_EQ(game.text("RetryButton/Caption"), "OK");
        EXPECT_FALSE(SceneObject::find("GuestButton"));

        // The fault must be gone before the tap, because OK runs the whole start again and would
        // meet it once more.
        tampering.clear();
        game.tap("RetryButton");
        game.waitForStartScreen();
    }
}

TEST_F(StartUp, APlayerWhoHasPlayedGoesOnWithoutTheServer) {
    playOnce();
    breakPath("");
    game.launch();
    game.passStartScreen();
    game.settleOnMap();

    EXPECT_EQ(user().balance(), 70);
    EXPECT_EQ(progress().userLevel, 4);
    game.startLevel(4);
}

TEST_F(StartUp, AfterAFailedUploadTheServersOldPlayerIsNotTaken) {
    playOnce();
    breakPath(RequestURLS::SYNC_LOCAL_DATA);
    // The server offers a new player in place of the one whose upload just failed. Taking that
    // would cost the player the 70 gold and level 4.
    editReply(RequestURLS::CLIENT_INIT, [](Json& reply) {
        for (const char* kind : {"userData", "progress", "boosters"}) {
            reply[kind] = ServerContent::initial(kind);
        }
        reply["config"]["stat"] = {{"dropDownAlmostCount", 3}};
    });
    game.launch();
    game.passStartScreen();
    EXPECT_EQ(Register::dropDownAlmostCount, 3) << "the rest of the reply is taken";
    // The reply names only the other setting, so this one keeps its value instead of being
    // cleared.
    EXPECT_EQ(Register::scoreLeftAlmostPercent, 20);

    tampering.clear();
    // With the server working again, the kept player must also survive a normal start.
    relaunch();
    EXPECT_EQ(user().balance(), 70);
    EXPECT_EQ(progress().userLevel, 4);
}

TEST_F(StartUp, LosingTheUserDataLosesNoOtherPlay) {
    playOnce();
    game.quit();
    game.machine.files.contents.at("userData.json") = "{";
    // The copy has to go as well, since a damaged file would otherwise be restored from it, as the
    // progress is in the next test.
    game.machine.files.contents.erase("userData.copy.json");
    // The server offers empty progress at the same time. Level 4 must still stand: losing one kind
    // of data is no reason to take the others from the server.
    editReply(RequestURLS::CLIENT_INIT, [](Json& reply) { reply["progress"] = ServerContent::initial("progress"); });
    relaunch();

    EXPECT_EQ(user().balance(), ServerContent::initial("userData")["balance"]);
    EXPECT_EQ(progress().userLevel, 4);
}

TEST_F(StartUp, ADamagedProgressFileIsTakenFromItsCopy) {
    playOnce();
    game.quit();
    game.machine.files.contents.at("progress.json") = R"({"0": {"score": 1)";
    game.launch();
    game.passStartScreen();
    game.settleOnMap();

    EXPECT_EQ(progress().userLevel, 4);
    EXPECT_EQ(user().balance(), 70);
    // The unreadable content is kept under another name and not thrown away.
    EXPECT_EQ(game.machine.files.contents.at("progress.json.damaged"), R"({"0": {"score": 1)");
}

TEST_F(StartUp, AGameServersListIsTakenAsItComesEmptyOrWhollyNew) {
    playOnce();
    Json newQuest = ServerContent::initial("quests").front();
    newQuest["id"] = 99;
    // The empty list comes first, then one with an unknown quest. Both replace the former list
    // whole; merging would leave old ids beside 99.
    for (const Json& quests : {Json::array(), Json::array({newQuest})}) {
        editReply(RequestURLS::CLIENT_INIT, [&quests](Json& reply) { reply["quests"] = quests; });
        relaunch();
        std::vector<int> ids;
        for (const auto& quest : manager<QuestsManager>().questsData()) {
            ids.push_back(quest->id);
        }
        EXPECT_EQ(ids, quests.empty() ? std::vector<int>() : std::vector<int>{99});
    }
}

TEST_F(StartUp, AReplyWithoutASessionIsNoLogin) {
    playOnce();
    const auto uid = NetworkManager::uid();
    const std::string saved = game.machine.files.contents.at("authData.json");
    // Replaces the whole reply, so it is valid JSON but carries no session. Neither the user id in
    // memory nor the saved login may change.
    editReply(RequestURLS::CLIENT_AUTH, [](Json& reply) { reply = {{"status", "maintenance"}}; });
    game.launch();
    game.passStartScreen();

    EXPECT_EQ(NetworkManager::uid(), uid);
    EXPECT_EQ(game.machine.files.contents.at("authData.json"), saved);
}

TEST_F(StartUp, TheDebugTextDoesNotShowTheSession) {
    editReply(RequestURLS::CLIENT_AUTH, [](Json& reply) { reply["sessionId"] = "s3cret"; });
    // Holds the replies back until the text object exists; otherwise the login could be over
    // before there is anything to write to.
    game.machine.http.stalled = true;
    game.launch();
    const Text& debug = SceneObject::create("debugText").add<Text>("", TextStyle());
    game.machine.http.stalled = false;
    game.waitForStartScreen();

    // Proves that the login did write to the text, without which the next check would pass on an
    // empty one.
    EXPECT_THAT(debug.text, HasSubstr("Main.AuthorizationResult() hash:"));
    EXPECT_THAT(debug.text, Not(HasSubstr("s3cret")));
}

TEST_F(StartUp, UnusableInitialDataReplacesNothing) {
    const std::pair<const char*, Json> faults[] = {
        {"config", nullptr},
        {"config", {{"isShowMobNewStartScreen", "yes"}}},
        {"levelsDataShort", Json::object()},
        {"boosters", "none"},
        {"userData", {{"balance", 1}}},
    };
    playOnce();
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.first);
        editReply(RequestURLS::CLIENT_INIT, [&fault](Json& reply) {
            // A complete player with a balance of 1 goes along with the fault. Should any fault
            // let the reply through, the balance would read 1 instead of 70. In the last case the
            // fault itself overwrites this player with an incomplete one.
            reply["userData"] = {{"id", "1"}, {"balance", 1}, {"life", 1}, {"lifeTimeout", 0}, {"isNew", false}};
            reply[fault.first] = fault.second;
        });
        game.launch();
        game.passStartScreen();
        EXPECT_EQ(user().balance(), 70);
    }

    // The edited replies stay in force, but now there are no files to fall back on. The start must
    // end in the error menu, before a UserDataManager exists.
    game.quit();
    game.machine.files.contents.clear();
    game.launch();
    game.waitForMenu(MenuType::ERROR_MENU);
    EXPECT_FALSE(findManager<UserDataManager>());
}

TEST_F(StartUp, OnlyChangedLevelsAreDownloaded) {
    playOnce();
    relaunch();
    EXPECT_TRUE(requested(RequestURLS::GET_LEVELS_DATA).empty());

    editReply(RequestURLS::GET_LEVELS_VERSIONS, [](Json& reply) {
        // One entry is sent back just as the server had it. It must be missing from the ids asked
        // for, which are the three whose version differs from the stored one or is new.
        const Json unchanged = reply[3];
        reply = {
            {{"lid", 12}, {"version", -5}}, unchanged, {{"lid", 40}, {"version", -5}}, {{"lid", 700}, {"version", 1}}};
    });
    relaunch();
    EXPECT_THAT(requested(RequestURLS::GET_LEVELS_DATA).at(0), HasSubstr("?s=0&e=150&ids[]=12&ids[]=40&ids[]=700&"));

    editReply(RequestURLS::GET_LEVELS_VERSIONS, [](Json& reply) { reply = "soon"; });
    relaunch();
    // An answer that is no list gives nothing to compare, so the download is asked for without
    // naming levels. It is at index 1 because the request of the earlier relaunch is still
    // recorded.
    EXPECT_THAT(requested(RequestURLS::GET_LEVELS_DATA).at(1), Not(HasSubstr("ids")));
}

TEST_F(StartUp, WithoutTheOfflineServerTheButtonsFollowTheInitialData) {
    game.machine.http.stalled = true;
    game.launch();
    // Changed after the launch but before the first reply, which is what stalling the connection
    // makes room for.
    Register::useVirtualServer = false;
    game.machine.http.stalled = false;
    game.waitForStartScreen();
    EXPECT_TRUE(requested(RequestURLS::GET_LEVELS_DATA).empty());
}

TEST_F(StartUp, ASecondStartUpKeepsOneOfEverything) {
    playOnce();
    // A Ref turns false when its object is destroyed. That shows below which managers the restart
    // replaces and which it keeps.
    const Ref<EpisodesManager> episodes = manager<EpisodesManager>();
    const Ref<NetworkManager> network = manager<NetworkManager>();
    bool retried = false;
    // This error can't be closed, and its button does not call the given retry. It sends the game
    // back through the preloader, so the callback must stay unused.
    ErrorManager::ShowError(ServerError(Json{{"code", "SYNC_STATUS"}}), unowned<>([&] { retried = true; }));
    EXPECT_FALSE(found(found(SceneObject::find("ErrorMenu")).findChild("CloseButton")).activeSelf());
    game.tap("RetryButton");
    game.waitForScene(GameScene::Preloader);
    game.passStartScreen();
    game.settleOnMap();

    EXPECT_FALSE(retried);
    EXPECT_FALSE(episodes);
    EXPECT_TRUE(network);
    // Covers managers that survive the restart as well as rebuilt ones: a survivor must not be
    // created again, and a rebuilt one must not leave its predecessor behind.
    for (const char* name : {"MenuCanvas", "NetworkManager", "EpisodesManager", "UIManager", "HiddenQuestManager"}) {
        EXPECT_EQ(countObjects(name), 1) << name;
    }
    EXPECT_EQ(user().balance(), 70);
    game.startLevel(4);
}

} // namespace
