/*
 * Sends requests to the client's offline server and checks the rules it plays by: lives, progress,
 * episodes, boosters, gold, quests, offers and the merging of downloaded data. Each answer comes
 * within the call, and time passes only when a test moves the machine's clock. The steps of a test
 * build on each other: most expected numbers follow from the requests before them, starting from 5
 * lives, a balance of 100 and 3 of each booster used here.
 */
#include "net/PlayerTest.h"
#include "net/offline/player/EpisodeDataManager.h"
#include "platform/io/SettingsStore.h"
#include "services/ads/AdManager.h"
#include "shell/Managers.h"

namespace {

using namespace std::chrono_literals;
using namespace RequestURLS;
using OfflineRules = PlayerTest;

TEST_F(OfflineRules, LivesComeBackOneEveryHalfHourAlsoWhileTheGameIsClosed) {
    // Times are in milliseconds, with one life for each 30 minutes. After 105 minutes three lives
    // are back and 15 minutes of the next have passed: four taken gives 1 + 3 = 4 with 900000 to
    // go, three taken gives a full 5. With 2 s left the life is still missing, with half a second
    // left it is there. Taking seven stops at 0, and 40 days do not go beyond 5.
    const struct {
        int taken;
        std::chrono::milliseconds away;
        int life;
        int lifeTimeout;
    } cases[] = {
        {1, 29min + 58s, 4, 2000}, {1, 29min + 59500ms, 5, -100500}, {4, 105min, 4, 900000}, {3, 105min, 5, -100000},
        {7, 0s, 0, 1800000},       {5, 24h * 40, 5, -100000},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.away.count());
        // At least a day passes between cases, more than the two and a half hours that five lives
        // take, so each case starts full.
        machine.clock.time = std::chrono::ceil<std::chrono::days>(machine.clock.time + 24h);
        for (int i = 0; i < each.taken; ++i) {
            startLevel();
        }
        machine.clock.time += each.away;
        // The new client has only the files and the clock to work out how long the player was
        // away.
        restart();
        EXPECT_EQ(user()["life"], each.life);
        EXPECT_EQ(user()["lifeTimeout"], each.lifeTimeout);
    }
}

TEST_F(OfflineRules, AFirstWinOpensTheNextLevelAndAReplayLowersNothing) {
    EXPECT_EQ(startLevel()["playField"], board(17));
    Json reply = win(0, 4500);
    EXPECT_EQ(reply["progress"], R"({"0": {"score": 4500, "stars": 2, "unlocked": true},
                                     "1": {"score": 0, "stars": 0, "unlocked": true}})"_j);
    EXPECT_EQ(reply["boosters"][0]["count"], 5);
    // The start took a life and the win gave it back.
    EXPECT_EQ(reply["userData"]["life"], 5);
    EXPECT_EQ(saved("tutorials"), R"([{"id": 3, "completed": true}])"_j);

    // A lower score on a level already won keeps the two stars, and the boosters of the first win
    // are not given again.
    reply = win(0, 1200);
    EXPECT_EQ(reply["progress"]["0"]["stars"], 2);
    EXPECT_FALSE(reply.contains("boosters"));

    startLevel();
    // A result other than 0 is no win: the higher score is not recorded and the life stays spent.
    reply = offline(END_GAME, {{"lid", 0}, {"result", 2552}, {"score", 9000}});
    EXPECT_FALSE(reply.contains("progress"));
    EXPECT_EQ(reply["userData"]["life"], 4);
}

TEST_F(OfflineRules, AFinishedTutorialSurvivesARefreshOfTheShortRecords) {
    // Taken before the tutorial is finished, so the refresh below brings an outdated record that
    // must not undo it.
    const Json fromServer = {{"levelsDataShort", saved("levelsDataShort")}};
    offline(APP_STAT, {{"t", "tutorial_skiped"}, {"id", 3}});
    network->UpdateVirtualServerData(fromServer);
    EXPECT_EQ(offline(CLIENT_INIT)["levelsDataShort"][0]["tutorial"]["completed"], true);
}

TEST_F(OfflineRules, ARequestThatCannotBeAnsweredChangesNothing) {
    // Unknown levels, packs and paths, missing parameters, and text where a number belongs.
    const std::pair<const char*, Json> cases[] = {
        {START_GAME, {{"lid", 77}, {"boosters", "CANE"}}},
        {START_GAME, {}},
        {END_GAME, {{"lid", 1}, {"result", 0}}},
        {END_GAME, {{"lid", 1}, {"result", "won"}, {"score", 1}}},
        {BUY, {}},
        {BUY, {{"code", "unknown"}}},
        {USE_BOOSTER, {}},
        {QUEST_COMPLETED, {}},
        {LEVEL_LOSE, {{"lid", 77}, {"result", 2}}},
        {"app/unknown", {}},
    };
    const auto before = machine.files.contents;
    for (const auto& [path, parameters] : cases) {
        EXPECT_EQ(offline(path, parameters), Json::object()) << path;
    }
    // Saving first brings out a change that was made only in memory.
    network->SaveAllDataManagers();
    EXPECT_EQ(machine.files.contents, before);
}

TEST_F(OfflineRules, AnEpisodeOpensADayAfterTheWinBeforeItOrByAPack) {
    // 86,400,000 milliseconds are 24 hours.
    EXPECT_EQ(win(1, 1000)["mapEpisodes"]["unlockTimeout"], 86'400'000);
    machine.clock.time += 24h - 2s;
    EXPECT_EQ(episode(1)["unlocked"], false);
    // Now 0.8 s remain, and the episode already counts as open; with 2 s left it did not.
    machine.clock.time += 1200ms;
    EXPECT_EQ(episode(1)["justOpened"], true);
    // The flag is still set in the initial data, and cleared once that has been given out.
    EXPECT_EQ(offline(CLIENT_INIT)["mapEpisodes"][1]["justOpened"], true);
    EXPECT_EQ(episode(1)["justOpened"], false);

    machine.clock.time += 24h * 40;
    // No win has started this episode's timer, so waiting does not open it, and its timeout stays
    // at the lowest int.
    EXPECT_EQ(episode(2)["unlocked"], false);
    EXPECT_EQ(episode(2)["unlockTimeout"], std::numeric_limits<int>::min());

    // The pack opens the next closed episode for 30 of the 100 gold, without marking it as just
    // opened.
    Json bought = buy("gate");
    EXPECT_EQ(bought["mapEpisodes"]["id"], 2);
    EXPECT_EQ(bought["mapEpisodes"]["unlocked"], true);
    EXPECT_EQ(bought["mapEpisodes"]["justOpened"], false);
    EXPECT_EQ(bought["userData"]["balance"], 70);
}

// The client always sends numbers; another sender's text is read as the first level.
TEST_F(OfflineRules, EpisodeParametersThatDoNotParseCountAsZero) {
    Match3Core::Virtual::Server::DataManagers::Episode::EpisodeDataManager episodes;
    episodes.UpdateData(R"([{"id": 0, "startLevelIndex": 0, "finishLevelIndex": 0},
                            {"id": 1, "startLevelIndex": 1, "finishLevelIndex": 2}])"_j);
    // "all" is read as level 0, so only the episode that starts there is returned.
    EXPECT_EQ(episodes.processRequest(CLIENT_INIT, {{"e", "all"}}).responceData()["mapEpisodes"].size(), 1u);
    // The level and the result both become 0, which is a win of episode 0's last level, and that
    // starts the timer of episode 1.
    const Json started = episodes.processRequest(END_GAME, {{"lid", "first"}, {"result", "won"}}).responceData();
    EXPECT_EQ(started["mapEpisodes"]["id"], 1);
    EXPECT_EQ(started["mapEpisodes"]["timerHasBeenStarted"], true);
}

TEST_F(OfflineRules, BoostersAreTakenAndOnlyTheLastOneOfThisLevelIsGivenBack) {
    // One value that names two boosters; each loses one, from 3 to 2.
    Json start = offline(START_GAME, {{"lid", 0}, {"boosters", "CAKE&boosters=CANE"}});
    EXPECT_EQ(start["activatedBoosters"], R"(["CAKE", "CANE"])"_j);
    EXPECT_EQ(boosters("CAKE"), 2);

    EXPECT_EQ(offline(USE_BOOSTER, {{"id", "CAKE"}})["activatedBoosters"], "CAKE");
    // CANE goes from 2 to 5 with the pack's three, and to 4 as one is applied at once.
    EXPECT_EQ(offline(BUY, {{"code", "canes"}, {"apply", "CANE"}})["activatedBoosters"], R"(["CANE"])"_j);
    EXPECT_EQ(boosters("CANE"), 4);
    offline(BOOSTER_CANCEL);
    // The second cancel finds nothing to give back. CAKE, used before CANE, stays at 1 because
    // only the last booster is returned.
    offline(BOOSTER_CANCEL);
    EXPECT_EQ(boosters("CANE"), 5);
    EXPECT_EQ(boosters("CAKE"), 1);

    offline(USE_BOOSTER, {{"id", "CAKE"}});
    // A new level forgets the last booster, so the cancel after it returns nothing.
    startLevel();
    offline(BOOSTER_CANCEL);
    EXPECT_EQ(boosters("CAKE"), 0);
    // The upload holds differences and not totals: CANE went from 3 to 5, CAKE from 3 to 0.
    EXPECT_EQ(network->GetDataForSync()["boosters"], R"([{"id": "CANE", "count": 2}, {"id": "CAKE", "count": -3}])"_j);
}

TEST_F(OfflineRules, AllGoldThatIsWonCountsOnceInTheBalanceAndInTheUpload) {
    EXPECT_EQ(buy("gold")["userData"]["balance"], 155);
    EXPECT_EQ(completeQuest()["userData"]["balance"], 205);
    // A quest that is already completed does not pay its 50 again.
    EXPECT_EQ(completeQuest()["userData"]["balance"], 205);
    EXPECT_EQ(offline(REWARD_VIDEO_AD)["userData"]["balance"], 215);

    // Without an advert manager the video paid 10; now its own reward list decides, and 215 + 7 =
    // 222.
    const auto adverts = std::make_shared<AdManager>();
    adverts->UpdateData(
        R"({"showParams": [], "reward": [{"type": "gold", "count": 7}, {"type": "life", "count": 1}]})"_j);
    Managers::instance().SetManager(ManagerType::AD_MANAGER, adverts);
    EXPECT_EQ(offline(REWARD_VIDEO_AD)["userData"]["balance"], 222);
    // The upload carries what was gained since the server's balance: 222 - 100 = 122.
    EXPECT_EQ(network->GetDataForSync()["userData"]["balance"], 122);

    startLevel();
    EXPECT_EQ(buy("lives")["userData"]["life"], 5);
}

TEST_F(OfflineRules, OnlyTheExactCountCompletesATask) {
    const auto statusAt = [this](int count) {
        return offline(COMPLETE_QUET_TASK,
                       {{"qid", 1}, {"tid", 1}, {"currentCount", count}})["quests"][0]["tasks"][0]["status"];
    };
    // A count above the target leaves the task active; only exactly 2 completes it.
    EXPECT_EQ(statusAt(3), "active");
    EXPECT_EQ(statusAt(2), "complete");
    // An unknown quest gives an empty list, whereas a request without an id gives an empty object.
    EXPECT_EQ(offline(QUEST_COMPLETED, {{"qid", 9}}), R"({"quests": []})"_j);
}

TEST_F(OfflineRules, PlayOnOffersGoRoundAndStartAgainWithALevel) {
    const auto offer = [this](int lid, int result) {
        return offline(LEVEL_LOSE, {{"lid", lid}, {"result", result}})["purchases"]["id"];
    };
    // The fourth loss comes round to the first offer again.
    for (const char* expected : {"moves1", "moves2", "moves3", "moves1"}) {
        EXPECT_EQ(offer(0, 2), expected);
    }
    // Starting a level resets the round, so the next loss gets a first offer, here the one for
    // level 1.
    startLevel();
    EXPECT_EQ(offer(1, 2), "time1");
    // Not every result has an offer; this one gives null.
    EXPECT_EQ(offer(0, 25), nullptr);
}

TEST_F(OfflineRules, ARefreshKeepsWhatItLacksAndSkipsWhatCannotBeRead) {
    startLevel();
    buy("gate");
    machine.clock.time += 10min;
    // Only the name is sent, so balance, lives and the running timer must stay: 10 of 30 minutes
    // have passed, which leaves 1,200,000 ms.
    network->UpdateVirtualServerData(R"({"userData": {"firstName": "Ann"}})"_j);
    EXPECT_EQ(user()["balance"], 70);
    EXPECT_EQ(user()["_used_balance"], 30);
    EXPECT_EQ(user()["life"], 4);
    EXPECT_EQ(user()["lifeTimeout"], 1'200'000);

    // One unreadable field rejects the whole user record, so its valid balance of 1 is not taken
    // either. In a list only the bad entry is skipped: CANE keeps its 3 while CAKE after it
    // becomes 9.
    network->UpdateVirtualServerData(R"({
        "userData": {"balance": 1, "life": "many"}, "quests": 7, "progress": {"0": 1, "x": {}},
        "boosters": [{"id": "CANE"}, {"id": "CAKE", "type": "CAKE", "count": 9, "restrictions": null}]})"_j);
    network->SaveAllDataManagers();
    EXPECT_EQ(user()["balance"], 70);
    EXPECT_EQ(saved("quests").size(), 1u);
    EXPECT_EQ(boosters("CANE"), 3);
    EXPECT_EQ(boosters("CAKE"), 9);

    // A fraction is rounded to the nearest whole number, and a new balance sets the spent amount
    // back to 0.
    network->UpdateVirtualServerData(R"({"userData": {"balance": 12.7}})"_j);
    EXPECT_EQ(user()["balance"], 13);
    EXPECT_EQ(user()["_used_balance"], 0);
}

TEST_F(OfflineRules, WithoutAUserRecordPlayGoesOnButNothingIsPaid) {
    // Both the file and its copy must go, or the record would be restored.
    machine.files.contents.erase("userData.json");
    dropCopy("userData");
    restart();
    EXPECT_EQ(startLevel()["playField"], board(17));
    EXPECT_EQ(buy("canes"), Json::object());
    EXPECT_EQ(completeQuest(), Json::object());
    // Neither the pack nor the quest may hand out its boosters when there is no user to book them
    // on.
    EXPECT_EQ(boosters("CANE"), 3);

    // Whatever the client takes for a new player, this record takes too.
    network->UpdateVirtualServerData(
        R"({"userData": {"life": 3, "lifeTimeout": 60000, "id": "p", "isNew": 1, "tester": 0, "sid": "x"}})"_j);
    // The numbers 1 and 0 are accepted as flags. The player is new in this first reply only, and
    // no longer in the next one.
    EXPECT_EQ(offline(CLIENT_INIT)["userData"]["isNew"], true);
    EXPECT_EQ(user()["isNew"], false);
    EXPECT_EQ(user()["life"], 3);
}

TEST_F(OfflineRules, AnItemWithoutATypeOrACountGivesNothingAndKeepsItsPackOrQuest) {
    network->UpdateVirtualServerData(R"({
        "purchases": [{"id": "odd", "code": "odd", "finalPrice": 10,
                       "items": [{"type": "CANE"}, {"count": 4}, {"type": "life"}, {"type": "CANE", "count": 2}]}],
        "quests": [{"id": 1, "type": "hidden_object", "episodeId": 0, "status": "active", "descriptionId": "q",
                    "reward": [{"type": "gold", "count": 30}, {"count": 5}, {"type": "gold", "count": 20}],
                    "tasks": []}]})"_j);
    startLevel();
    Json bought = buy("odd");
    // The pack still costs its 10. Of its four items only the complete one counts: CANE rises from
    // 3 to 5, and the life without a count adds none.
    EXPECT_EQ(bought["userData"]["balance"], 90);
    EXPECT_EQ(bought["userData"]["life"], 4);
    EXPECT_EQ(boosters("CANE"), 5);
    // 90 + 30 = 120: the quest pays its first gold entry, and the later one of 20 is not added.
    EXPECT_EQ(completeQuest()["userData"]["balance"], 120);
}

TEST_F(OfflineRules, TheRateUsPromptIsAllowedEveryThreeDays) {
    const auto allowedAfter = [this](std::chrono::hours time) {
        // Cleared before each request, so that a 1 can only come from this one.
        settingsStore().setInt("CanShowRateUsMenu", 0);
        machine.clock.time += time;
        // Any request will do; its answer is not used, only the setting that it leaves behind.
        user();
        return settingsStore().getInt("CanShowRateUsMenu") == 1;
    };
    EXPECT_FALSE(allowedAfter(71h));
    // The hours add up: 71 + 1 = 72, which is three days.
    EXPECT_TRUE(allowedAfter(1h));
}

TEST_F(OfflineRules, ALevelIsStoredInTheFormThatIsPlayed) {
    // The stored form differs in many places: "_id" replaces "lid", numbers given as text become
    // numbers, the spawn density of 2 wins over the spawn of 3, and the licorice keys are dropped.
    // Missing limits get defaults of 0 or -1.
    Json level = R"({
        "_id": 0, "lid": 9, "version": 4, "type": "2", "episode": 0, "protocol": 1.1, "numberOfColours": 5,
        "scoreNeeded": ["1", 2, 3], "portals": [[[0, 1, 13], [2, 3, 13]]],
        "ingredients": [2], "itemsToOrder": [], "is_tutorial_": true, "ingredientSpawnDensity": 2,
        "ingredientSpawn": 3, "timeBombSpawn": 5, "licoriceMax": 4, "licoriceLowSpawn": 1})"_j;
    level["playField"] = board(17);
    level["playField"][0][1] = "18";
    network->UpdateVirtualServerData({{"levels", Json::array({level})}});
    // The version is listed under the "_id" as text, not under the 9.
    EXPECT_EQ(network->GetLevelsVersions(), (std::map<std::string, int>{{"0", 4}}));
    Json played = R"({
        "lid": 0, "version": 4, "type": 2, "moveLimit": 0, "timeLimit": 0, "numberOfColours": 5,
        "timeBombExplosionTurns": -1, "status": 0, "stars": 0, "numIngredientsOnScreen": 0, "episode": 0,
        "protocol": 1.1, "scoreNeeded": [1, 2, 3], "portals": [[[0, 1, 13], [2, 3, 13]]], "ingredients": [2],
        "movingTiles": [], "is_tutorial": true, "playField": null,
        "timeBombSpawn": 5, "timeBombMovesBased": false, "timeBombMax": -1,
        "ingredientSpawn": 2, "ingredientMax": -1, "ingredientMovesBased": false,
        "restrictedBoosters": [], "goldRewards": null, "boosters": [], "activatedBoosters": []})"_j;
    played["playField"] = board(17);
    played["playField"][0][1] = 18;
    // Compared as text because equal JSON numbers may differ in type: 1 and 1.0 are equal as
    // values but not when written out.
    EXPECT_EQ(startLevel().dump(), played.dump());
}

TEST_F(OfflineRules, RequestsMadeInACallbackAreAnsweredAfterItInOrder) {
    std::vector<std::string> order;
    const auto ask = [&](const std::function<void()>& then) {
        network->GetRequest(GET_USER_DATA, Json(), {Owner::none(), then}, false, true);
    };
    // The two inner requests wait until this callback ends. Answered on the spot, they would give
    // "second", "third", "first". All three are done when the outer call returns, so the check
    // needs no frames.
    ask([&] {
        ask([&] { order.push_back("second"); });
        ask([&] { order.push_back("third"); });
        order.push_back("first");
    });
    EXPECT_THAT(order, testing::ElementsAre("first", "second", "third"));
}

} // namespace
