/*
 * Plays adverts through the local advert kit in a running game and checks when one is shown, how
 * it ends and what it pays. Most tests set rules first, launch to the map, and then either reach
 * show points directly or tap through the game's own buttons. Events of the advert manager are
 * gathered into a short string, so that their presence and their order are compared at once. Other
 * tests follow the rewarded gold, the daily count of videos, the interstitial wrapper and the
 * consent flag.
 */
#include "platform/sdk/LocalAdKit.h"
#include "services/ads/AdManager.h"
#include "services/ads/ButtonADSLogic.h"
#include "services/ads/InterstitialWrapper.h"
#include "services/economy/CurrencyManager.h"
#include "services/economy/IPurchasablePackageManager.h"
#include "services/economy/PurchaseProcessor.h"
#include "services/store/RewardContainer.h"
#include "services/views/ServiceViews.h"
#include "support/ServedGameTest.h"

namespace {

class Adverts : public ServedGameTest {
protected:
    static LocalAdKit& kit() { return local<LocalAdKit>(kits().adverts); }
    static bool cardIsUp() { return SceneObject::find("AdvertCard"); }

    // The rules become part of the initial data, and the tests call this before they launch. The
    // session number 3 is what a rule's sessionNum is compared with.
    void useRules(const char* rules) {
        initialData["videoAds"] = {{"showParams", Json::parse(rules)}};
        initialData["sessionNumber"] = 3;
    }

    /// Reaches the show point and waits its advert out: "-" for none, else "R" for the reward and "E" for the end.
    std::string reach(const char* showPoint) {
        AdManager& ads = manager<AdManager>();
        std::string heard;
        Object listener;
        ads.onCompleteRewardExpirience.add(&listener, [&heard] { heard += "R"; });
        ads.onAdShowComplete.add(&listener, [&heard] { heard += "E"; });
        const bool started = ads.showPointReached(showPoint);
        // Nothing may be reported from inside the call; both events have to arrive during the wait
        // that follows.
        EXPECT_EQ(heard, "");
        game.robot.wait(5);
        // Whatever a refused advert still reports is kept behind the dash, so "-E" would fail a
        // comparison with "-".
        return started ? heard : "-" + heard;
    }

    void winAndLeaveTheLevel() {
        game.startLevel(1);
        game.winLevel();
        game.tap("LevelCompletedMenu/NextButton");
    }
};

// The first levelWin reaches neither startFrom and is refused. The second satisfies the rule with
// 2, which says rewarded, but the type comes from the first rule for that point, which names none:
// hence "E" and not "RE". In session 3 the rule for session 2 refuses and the one for session 3
// allows.
TEST_F(Adverts, RulesDecideByCountAndSessionAndTheFirstRuleGivesTheType) {
    useRules(
        R"([{"showPoint": "levelWin", "startFrom": 5}, {"showPoint": "levelWin", "startFrom": 2, "adType": "rewarded"},
                 {"showPoint": "levelLose", "sessionNum": 2}, {"showPoint": "levelQuit", "sessionNum": 3},
                 {"showPoint": "byButton"}, {"showPoint": "buttonClick", "adType": "rewarded"}])");
    game.launchToMap({.level = 1});
    const std::pair<const char*, const char*> steps[] = {{"levelWin", "-"},    {"levelWin", "E"},  {"levelWin", "E"},
                                                         {"levelLose", "-"},   {"levelQuit", "E"}, {"byButton", "-"},
                                                         {"buttonClick", "RE"}};
    for (const auto& [showPoint, expected] : steps) {
        EXPECT_EQ(reach(showPoint), expected) << showPoint;
    }
    // Two wins and one quit make three interstitials; the rewarded video is reported with another
    // type and does not count here.
    EXPECT_EQ(reported(R"(video_ads_watch {"placement":"","result":"ok","ad_type":"interstitial"})"), 3);

    // With the rules gone, levelQuit is refused, while buttonClick still plays a rewarded video
    // without any rule.
    manager<AdManager>().UpdateData(nullptr);
    EXPECT_EQ(reach("levelQuit"), "-");
    EXPECT_EQ(reach("buttonClick"), "RE");
}

TEST_F(Adverts, EveryAdvertThatIsStartedEndsAndARefusedOneIsNotStarted) {
    useRules(R"([{"showPoint": "levelWin"}, {"showPoint": "buttonClick", "adType": "rewarded"}])");
    game.launchToMap({.level = 1});
    // Each setting is tried alone and removed again. It must stop the interstitial but leave the
    // rewarded video, which the player asks for.
    for (const auto& [key, value] : {std::pair{"rate_count", 20}, {"NoAds", 1}, {"RemoveAds", 1}, {"Vip", 1}}) {
        settingsStore().setInt(key, value);
        EXPECT_EQ(reach("levelWin"), "-") << key;
        EXPECT_EQ(reach("buttonClick"), "RE") << key;
        settingsStore().remove(key);
    }
    // A skipped video ends without its reward. The switches stay on for the lines after them, and
    // a failed display must still report the end, or a caller waiting for it would hang.
    kit().videosAreSkipped = true;
    EXPECT_EQ(reach("buttonClick"), "E");
    kit().displayFails = true;
    EXPECT_EQ(reach("buttonClick"), "E");
    EXPECT_EQ(reach("levelWin"), "E");
    // An empty kit has nothing to start, so the call refuses and no end is reported.
    kit().runDry();
    EXPECT_EQ(reach("buttonClick"), "-");
}

TEST_F(Adverts, AnInterstitialEndsWhateverNoAdsSaidAtStart) {
    useRules(R"([{"showPoint": "levelWin"}])");
    game.launchToMap({.level = 1});
    // The setting is stored before the second launch, so the game starts with it and loses it
    // while running. An interstitial shown after that must still report its end.
    settingsStore().setInt("NoAds", 1);
    game.launch();
    game.passStartScreen();
    game.settleOnMap();
    EXPECT_EQ(reach("levelWin"), "-");
    settingsStore().remove("NoAds");
    EXPECT_EQ(reach("levelWin"), "E");
}

TEST_F(Adverts, AWinShowsItsInterstitialOnTheWayToTheMap) {
    useRules(R"([{"showPoint": "levelWin"}])");
    for (const bool loaded : {true, false}) {
        game.launchToMap({.level = 1});
        if (!loaded) {
            kit().runDry();
        }
        winAndLeaveTheLevel();
        // The card may be gone again by the time the map is active, so the poll remembers having
        // seen it.
        bool shown = false;
        game.waitUntil("the map", [&shown] {
            shown = shown || cardIsUp();
            return GameSceneManager::ActiveScene() == GameScene::Map;
        });
        EXPECT_EQ(shown, loaded);
        EXPECT_FALSE(cardIsUp());
    }
}

TEST_F(Adverts, RewardedGoldFliesToTheBalanceOutlastsALevelAndARestartAndCanBeSpent) {
    game.launchToMap({.level = 4, .gold = 5});
    game.tap("RewardVideoBtn");
    game.tap("WatchButton");
    // One second in, the video is still playing and the menu must offer no way to close it.
    game.robot.wait(1);
    EXPECT_FALSE(Robot::findTappable("RewardedAdMenu/CloseButton"));

    game.waitUntil("the advert's end", [] { return !cardIsUp(); });
    game.robot.wait(0.9f);
    // The video pays 10, so a balance strictly between 5 and 15 means that the gold is still on
    // its way.
    EXPECT_THAT(gold(), testing::AllOf(testing::Gt(5), testing::Lt(15)));
    // One video a window, so the day's count of windows holds: while the gold flies, the button stays in its place
    // but takes no second video, and the window closes once the gold has landed.
    ASSERT_TRUE(SceneObject::find("WatchButton"));
    EXPECT_FALSE(Robot::findTappable("WatchButton"));
    game.waitForNoMenu();
    // User data is requested right after the window closes. Its answer must neither drop the new
    // gold nor add it twice, so both balances stay at 15.
    manager<UserDataManager>().RequestUserData();
    game.robot.wait(2);
    EXPECT_EQ(gold(), 15);
    EXPECT_EQ(CurrencyManager::instance().userGold(), 15);

    game.tap("RewardVideoBtn");
    EXPECT_TRUE(Robot::findTappable("WatchButton"));
    game.tap("RewardedAdMenu/CloseButton");
    game.waitForNoMenu();
    winAndLeaveTheLevel();
    game.settleOnMap();
    relaunchToMap();
    EXPECT_EQ(gold(), 15);

    bool bought = false;
    manager<IPurchasablePackageManager>().buyPurchasablePackage("tokenRemover1",
                                                                {Owner::none(), [&bought] { bought = true; }});
    EXPECT_TRUE(bought);
    // The purchase takes all 15, and a new start must find the balance still at 0.
    relaunchToMap();
    EXPECT_EQ(gold(), 0);
}

TEST_F(Adverts, AFlyInSplitsEachRewardAfresh) {
    game.launchToMap({.level = 1, .gold = 100});
    RewardContainer& container = makeRewardContainer(manager<MenuManager>().object(), {});
    std::vector<int> shown;
    int completions = 0;
    manager<UserDataManager>().moneyCountChanged.add(&container, [&shown](int balance) { shown.push_back(balance); });
    container.onAnimationComplete.add(&container, [&completions] { ++completions; });

    // The count starts at the balance less the reward and climbs back to 100. A reward of 3 goes
    // up by ones, and 12 goes up by threes from 88, with a last report that repeats 100 instead of
    // passing it. A reward of 0 reports no balance yet still completes.
    const std::pair<int, std::vector<int>> runs[] = {{0, {}}, {3, {97, 98, 99, 100}}, {12, {88, 91, 94, 97, 100, 100}}};
    for (const auto& [reward, balances] : runs) {
        container.StartRewardAnimation({}, reward);
        game.robot.wait(2);
        // The exchange empties the record as it is read, so each run is compared by itself.
        EXPECT_EQ(std::exchange(shown, {}), balances);
        EXPECT_EQ(std::exchange(completions, 0), 1);
    }

    container.StartRewardAnimation({}, 10);
    game.robot.wait(0.3f);
    // Stopping early takes the balance from 90 straight to 100, and the wait afterwards shows that
    // no late coin adds a further report.
    container.StopAnimation();
    game.robot.wait(2);
    EXPECT_THAT(shown, testing::ElementsAre(90, 100));
}

TEST_F(Adverts, TheFifthVideoOfADayHidesTheButtonAndTheNextDayCountsAnew) {
    game.launchToMap({.level = 1});
    // Four videos are already counted, so the one watched next is the fifth.
    ButtonADSLogic::SetADSForToday(4);
    EXPECT_EQ(settingsStore().getInt("ADSShow60:2030"), 4);
    game.tap("RewardVideoBtn");
    game.waitForMenu(MenuType::REWARDED_ADD_MENU);
    EXPECT_FALSE(SceneObject::find("RewardVideoBtn"));
    // The map does not bring it back the same day.
    const auto reloadTheMap = [this] {
        GameSceneManager::LoadMap();
        game.robot.wait(3);
        game.settleOnMap();
    };
    reloadTheMap();
    EXPECT_FALSE(SceneObject::find("RewardVideoBtn"));
    // Moving the test clock by a day is enough for a new count, but the button itself returns once
    // the map is loaded again.
    game.machine.clock.time += std::chrono::hours(24);
    EXPECT_FALSE(ButtonADSLogic::IsADSForTodayExpired());
    reloadTheMap();
    EXPECT_TRUE(SceneObject::find("RewardVideoBtn"));
}

TEST_F(Adverts, TheWrapperWaitsBehindAnAlertUntilItsInterstitialEnds) {
    game.launchToMap({.level = 1});
    InterstitialWrapper& wrapper = InterstitialWrapper::instance();
    std::string heard;
    Object listener;
    wrapper.notReadyCallback.add(&listener, [&heard] { heard += "wait "; });
    wrapper.completeCallback.add(&listener, [&heard] { heard += "end "; });
    // No interstitial is ready, so the wrapper reports the wait and its alert covers the map's
    // buttons. The three calls further down play the part of the advert network; the click adds
    // nothing to what is heard.
    wrapper.Show();
    game.robot.wait(1);
    EXPECT_FALSE(Robot::findTappable("GoldStoreButton"));
    wrapper.onInterstitialLoaded();
    wrapper.onInterstitialClicked();
    wrapper.onInterstitialClosed();
    game.robot.wait(1);
    EXPECT_TRUE(Robot::findTappable("GoldStoreButton"));
    EXPECT_EQ(heard, "wait end ");
}

TEST_F(Adverts, APlayerWhoWasNeverAskedHasNotConsented) {
    game.launch();
    // The kit says that consent is required and no question has been answered, so the result must
    // be a refusal.
    kit().initialised(true);
    EXPECT_EQ(settingsStore().getInt("consent_require"), 1);
    EXPECT_EQ(kit().consent, false);
}

} // namespace
