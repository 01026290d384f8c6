/*
 * Plays a little, uploads what changed, and reads the request body and the saved data to see what
 * server and device hold afterwards. Balance and booster counts go up as differences from what the
 * server has, so a mistake shows as an amount sent twice or lost. Statistics wait in a saved queue
 * instead, and texts fall back from the server to the cache to the game.
 */
#include "net/PlayerTest.h"
#include "net/SyncManager.h"
#include "net/offline/account/StatisticsData.h"
#include "services/lang/LangManager.h"

namespace {

using namespace RequestURLS;

class Upload : public PlayerTest {
protected:
    Json uploaded() {
        upload();
        return lastBody();
    }
};

TEST_F(Upload, DifferencesGoUpOnceEvenAcrossAKill) {
    buy("canes");
    completeQuest();
    Json body = uploaded();
    // The balance starts at 100; the purchase takes 120 and the quest gives 50, so 30 is left and
    // the difference is 30 - 100 = -70.
    EXPECT_EQ(body["userData"]["balance"], -70);
    EXPECT_EQ(body["boosters"], R"([{"id": "CANE", "count": 3}])"_j);

    restart();
    body = uploaded();
    EXPECT_EQ(body["userData"]["balance"], 0);
    EXPECT_EQ(body["boosters"], Json::array());
    EXPECT_EQ(user()["balance"], 30);
}

TEST_F(Upload, WhatChangesDuringAnUploadGoesUpWithTheNext) {
    buy("canes");
    Answer first, second;
    SyncManager::SendSyncRequest(into(first));
    completeQuest();
    SyncManager::SendSyncRequest(into(second));
    // Waiting for the second answer is enough, since the first must have come before it. The first
    // body was fixed when it was sent, so the quest's 50 is left for the second.
    await(second);
    EXPECT_TRUE(first.arrived);
    EXPECT_EQ(lastBody()["userData"]["balance"], 50);
}

TEST_F(Upload, ARefreshDuringAnUploadIsNotTakenOffAgain) {
    buy("canes");
    Answer answer;
    SyncManager::SendSyncRequest(into(answer));
    // The server has counted the upload already: 100 - 120 = -20 and 3 + 3 = 6. When the answer
    // arrives later, the sent amounts must not be deducted again.
    network->UpdateVirtualServerData(R"({"userData": {"balance": -20}, "boosters": [{"id": "CANE", "type": "CANE",
        "count": 6, "restrictions": {"availableInLevel": 2, "freeCount": 2}}]})"_j);
    completeQuest();
    offline(USE_BOOSTER, {{"id", "CANE"}});
    await(answer);
    const Json body = uploaded();
    EXPECT_EQ(body["userData"]["balance"], 50);
    EXPECT_EQ(body["boosters"], R"([{"id": "CANE", "count": -1}])"_j);
}

TEST_F(Upload, AfterAFailureAStaleReplyChangesNothingUntilAnUploadSucceeds) {
    buy("canes");
    completeQuest();
    answerWith(SYNC_LOCAL_DATA, NO_NETWORK);
    EXPECT_EQ(upload().errors.size(), 1u);

    answerWith(CLIENT_INIT, {.body = R"({"userData": {"balance": 100}, "offers": [],
        "boosters": [{"id": "CANE", "type": "CANE", "count": 3, "restrictions": null}]})"});
    // Until an upload succeeds, the server's figures lack the local changes, so the reply loses
    // its player data and keeps just the offers.
    EXPECT_EQ(get(CLIENT_INIT).reply, R"({"offers": []})"_j);
    EXPECT_EQ(startUp()["userData"]["balance"], 30);
    EXPECT_EQ(boosters("CANE"), 6);

    restart();
    answerWith(SYNC_LOCAL_DATA, {.body = R"({"userData": {"balance": 35}})"});
    EXPECT_EQ(uploaded()["userData"]["balance"], -70);
    EXPECT_EQ(saved("userData")["balance"], 35);
    get(CLIENT_INIT);
    EXPECT_EQ(user()["balance"], 100);
}

TEST_F(Upload, ALostKindIsTakenFromTheServerEvenAfterAFailure) {
    // Neither the file, which no longer parses, nor its copy can give the progress back, so no
    // local change is there to protect.
    machine.files.contents["progress.json"] = "{";
    dropCopy("progress");
    restart();
    answerWith(SYNC_LOCAL_DATA, NO_NETWORK);
    answerWith(CLIENT_INIT, {.body = R"({"progress": {"7": {"score": 1, "stars": 3, "unlocked": true}}})"});
    EXPECT_EQ(startUp()["progress"]["7"]["stars"], 3);
    EXPECT_EQ(saved("progress")["7"]["stars"], 3);
}

TEST_F(Upload, TheLastLevelIsLeftOutOnlyWhileItHasNoResult) {
    win(0, 3000);
    network->config()[NetworkConfig::sessionId] = "s1";
    Json body = uploaded();
    std::vector<std::string> keys;
    for (const auto& entry : body.items()) {
        keys.push_back(entry.key());
    }
    EXPECT_THAT(keys, testing::ElementsAre("tutorials", "mapEpisodes", "boosters", "userData", "quests", "progress",
                                           "sessionId"));
    EXPECT_EQ(body["progress"],
              R"({"availableLevel": 1, "levels": [{"lid": 0, "score": 3000, "unlocked": true, "stars": 2}]})"_j);

    // Level 1 had no result and was left out; with a score from the server it joins the list.
    network->UpdateVirtualServerData(R"({"progress": {"1": {"score": 1000, "stars": 1, "unlocked": true}}})"_j);
    EXPECT_EQ(uploaded()["progress"]["levels"].size(), 2u);
}

TEST_F(Upload, StatisticsStayQueuedUntilTheServerHasThem) {
    const auto send = [this] {
        network->SendStatisticsEvents();
        robot.step(3);
    };
    send();
    EXPECT_TRUE(requests.empty());

    network->CollectStatisticsEvent(
        StatisticsData("first").AddStatisticsParam("t", "other").AddStatisticsParam("odd", 1));
    answerWith(APP_STAT_OFFLINE, {.body = "<html>Welcome to our hotel</html>"});
    send();
    scripted.clear();
    restart();

    network->SendStatisticsEvents();
    // Amounts add up, and text that is no number adds nothing: 10 + 0 + 2.5 = 12.5. The event is
    // collected while the first is on its way and must stay queued when that one is taken off.
    for (const char* amount : {"10", "abc", "2.5"}) {
        network->AddEndGameStatisticsParamValue("gold_spent", amount);
    }
    network->CollectEndGameStatistics();
    send();
    EXPECT_EQ(lastBody()["stat"], R"([{"dt": "2030-03-01 03:00:00", "t": "first"}])"_j);
    EXPECT_EQ(saved("statistics"), R"([{"dt": "2030-03-01 03:00:00", "gold_spent": "12.5"}])"_j);
}

TEST_F(Upload, TextsComeFromTheServerElseFromTheCacheElseFromTheGame) {
    const auto load = [this](HttpResponse response) {
        // Each load begins after a restart, so "new" in the third and fourth comes from what
        // SaveLocalization stored in the second.
        restart();
        answerWith("/lang/", std::move(response));
        NetworkManager::staticUrl = "http://static.invalid";
        bool complete = false;
        network->LoadLocalizationFile("en", unowned([&] { complete = true; }));
        EXPECT_TRUE(robot.waitUntil([&] { return complete; }));
        network->SaveLocalization();
        return localized("networkAlert");
    };
    const std::string builtIn = localized("networkAlert");
    EXPECT_EQ(load({.body = "[]"}), builtIn);
    EXPECT_EQ(load({.body = R"({"strings": {"networkAlert": "new"}})"}), "new");
    EXPECT_EQ(load(NO_NETWORK), "new");
    EXPECT_EQ(load({.body = "<html>"}), "new");
    EXPECT_EQ(requests.back().url, "http://static.invalid/lang/en.json?v=103");
}

} // namespace
