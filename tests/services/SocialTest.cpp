/*
 * Runs login, logout, sharing and install links against the local social kit and the served game,
 * and checks what the player keeps. Tests answer the kit's sign-in dialog with taps, collect the
 * callback words in heard and look in requests for what the game sent and in which order. Server
 * failures are staged with breakPath and ended by clearing tampering. SyncManager::updateAfterSync
 * has to be false once a flow is over, whether it succeeded or was dismissed.
 */
#include "meta/progress/GameProgressManager.h"
#include "net/NetworkManager.h"
#include "net/SyncManager.h"
#include "platform/core/Log.h"
#include "platform/sdk/LocalSocialKit.h"
#include "services/economy/PurchasablePackageManager.h"
#include "services/economy/PurchaseProcessor.h"
#include "services/social/FacebookManager.h"
#include "support/Found.h"
#include "support/ServedGameTest.h"

namespace {

class Social : public ServedGameTest {
protected:
    static FacebookManager& social() { return FacebookManager::instance(); }
    static LocalSocialKit& kit() { return local<LocalSocialKit>(kits().social); }

    // The word is appended when the callback runs, so a double call, or both outcomes at once,
    // shows up as a longer text such as "incancel".
    OnComplete note(const char* word) {
        return {Owner::none(), [this, word] { heard += word; }};
    }

    /// The place of the first request to `path`; the number of requests when there was none.
    std::size_t placeOf(const std::string& path) const {
        // Matches any part of the URL, so "auth/social" also finds the address that carries a
        // session id.
        const auto matches = [&path](const HttpRequest& each) { return each.url.find(path) != std::string::npos; };
        return std::find_if(requests.begin(), requests.end(), matches) - requests.begin();
    }

    // Confirms the dialog and waits, but expects no success, so it also serves the tests where the
    // server refuses the login.
    void logIn() {
        social().Login(note("in"), note("cancel"));
        game.tap("SignInConfirm");
        game.robot.wait(1);
    }

    // Tests with several flows take it with std::exchange, which empties it for the next one.
    std::string heard;
};

TEST_F(Social, LoginAndLogoutOnTheStartScreenKeepTheProgress) {
    // Set up before the launch, so that it takes in what the login writes.
    const Log::Capture log;
    game.seed({.level = 7, .gold = 77});
    game.launch();
    game.waitForStartScreen();
    game.tap("PlayButtonsSet2/PlayButton");
    // Cancelling must leave the start screen usable, as the second tap on the same button shows.
    game.tap("SignInCancel");
    game.tap("PlayButtonsSet2/PlayButton");
    game.tap("SignInConfirm");
    game.settleOnMap();
    const std::string userId = social().UserID;
    const Sprite avatar = social().playerAvatar;
    EXPECT_TRUE(avatar);
    // Neither the access token nor the session id may appear in the log.
    EXPECT_FALSE(log.contains(found(kit().accessToken()).tokenString));
    EXPECT_FALSE(log.contains("sessionId=" + manager<NetworkManager>().sessionId()));

    game.launch();
    game.waitForStartScreen();
    // The same user and avatar are back after a new launch, without another sign-in.
    EXPECT_EQ(social().UserID, userId);
    EXPECT_EQ(social().playerAvatar, avatar);
    game.robot.hitKey(Key::E);
    game.tap("AlertMenu/OkButton");
    EXPECT_FALSE(FacebookManager::IsLogin());
    EXPECT_FALSE(social().playerAvatar);
    game.passStartScreen();
    game.settleOnMap();
    EXPECT_EQ(gold(), 77);
    EXPECT_EQ(manager<GameProgressManager>().userLevel, 7);
}

TEST_F(Social, TheStripUploadsRecentPlayBeforeItsLoginReloadsTheMap) {
    game.launchToMap({.level = 1, .gold = 0, .lives = 2});
    // The recent play of this test: 20 gold that has to reach the server before the login reloads
    // the map, or the reload would bring back a balance of 0.
    manager<PurchasablePackageManager>().buyPurchasablePackage("gold20", {});
    const Ref<SceneObject> oldMap = SceneObject::find("Map");
    requests.clear();

    game.tap("AddLivesButton");
    game.tap("LoginOffer/LoginButton");
    game.tap("SignInConfirm");
    // The Ref turns false when the old map object ends, which is the sign that the reload has
    // happened.
    game.waitUntil("a new map", [&oldMap] { return !oldMap; });
    game.settleOnMap();

    // A request that was never made counts as coming after all the others, so these lines also
    // prove that the upload and the login were sent.
    EXPECT_LT(placeOf("mobile/sync-offline"), placeOf("auth/social?sessionId="));
    EXPECT_LT(placeOf("auth/social?sessionId="), placeOf("app/initial"));
    const Json body = Json::parse(*requests.at(placeOf("auth/social")).body);
    EXPECT_EQ(body["uid"], social().UserID);
    EXPECT_EQ(body["sid"], "3");
    EXPECT_EQ(gold(), 20);
    EXPECT_FALSE(SyncManager::updateAfterSync);
}

TEST_F(Social, DismissingAFailedNotificationLeavesThePlayerAsTheyWere) {
    game.launchToMap({.level = 1});
    breakPath(RequestURLS::SOCIAL_AUTH);
    logIn();
    game.tap("ErrorMenu/CloseButton");
    EXPECT_EQ(std::exchange(heard, ""), "cancel");
    EXPECT_FALSE(FacebookManager::IsLogin());
    EXPECT_FALSE(social().playerAvatar);
    EXPECT_FALSE(SyncManager::updateAfterSync);

    logIn();
    // Mends the path while the error is still open, so that the retry succeeds and the login ends
    // with "in".
    tampering.clear();
    game.tap("ErrorMenu/RetryButton");
    game.robot.wait(1);
    EXPECT_EQ(std::exchange(heard, ""), "in");

    // The reverse case: a logout that the server did not accept and the player dismissed leaves
    // them logged in.
    breakPath(RequestURLS::SOCIAL_LOGOUT);
    social().Logout(note("out"), note("cancel"));
    game.tap("ErrorMenu/CloseButton");
    EXPECT_EQ(heard, "cancel");
    EXPECT_TRUE(FacebookManager::IsLogin());
    EXPECT_FALSE(SyncManager::updateAfterSync);
}

TEST_F(Social, OnlyAMemberWithAProperLinkShares) {
    game.launchToMap({.level = 1});
    // Two steps let the callback run, then the answer is taken and heard emptied for the next
    // attempt.
    const auto share = [this] {
        social().FBSharing("share/level", "level_beaten.png", note("posted"), "name", "caption", "text", note("no"));
        game.robot.step(2);
        return std::exchange(heard, "");
    };
    // The login is asked for even when there is no address to share.
    const std::string appUrl = std::exchange(FacebookManager::appURL, "");
    EXPECT_EQ(share(), "no");
    game.tap("SignInConfirm");
    game.robot.wait(1);
    EXPECT_FALSE(SyncManager::updateAfterSync) << "no reload follows this login";

    FacebookManager::appURL = appUrl;
    EXPECT_EQ(share(), "posted");
    kit().sharesFail = true;
    EXPECT_EQ(share(), "no");
    kit().sharesFail = false;
    // Now the player is a member and the kit works, so the missing address alone makes the share
    // fail.
    FacebookManager::appURL.clear();
    EXPECT_EQ(share(), "no");
    // Of the four attempts only one may leave a report.
    EXPECT_EQ(reported("/test/game/posting/level_beaten.png"), 1);
}

TEST_F(Social, AnInstallLinkReportsItsReferral) {
    // In a single text the query form beats the path form, and the last of two path ids wins:
    // ref_id/7?ref_id=9 gives 9 and ref_id/1/ref_id/2 gives 2. The first text goes before the
    // second, and in the fourth case the third does so too.
    const std::pair<AppLink, std::optional<std::string>> cases[] = {
        {{"a?ref_id=42"}, "42"},
        {{"ref_id/7?ref_id=9"}, "9"},
        {{"ref_id/1/ref_id/2", "ref_id=3"}, "2"},
        {{"a", "ref_id=3", "ref_id/4"}, "4"},
        {{"a", "b", "c"}, std::nullopt},
    };
    for (const auto& [link, id] : cases) {
        EXPECT_EQ(FacebookManager::ReferralId(link), id) << link.url;
    }

    game.launch();
    // Set before the start screen is up, because the install request that carries the id goes out
    // while the game loads.
    kit().installLink = cases[0].first;
    game.waitForStartScreen();
    EXPECT_EQ(Json::parse(*requests.at(placeOf("stat_install_mobile")).body)["ref_id"], "42");
}

} // namespace
