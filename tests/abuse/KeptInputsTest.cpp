/*
 * Runs the whole game on stored files or server replies in which chosen values have been changed,
 * then asks the managers what has survived. `change` edits a text at once, while `changing` wraps
 * the same edit as an `Ordeal::Damage` that waits for the reply to one path. Stored files are
 * edited between `saveEverything`, which creates them, and `launch`, which reads them. The last
 * test needs no game and opens a `DataFolder` on a disk in memory.
 */
#include "abuse/Ordeal.h"
#include "level/boosters/BoostersManager.h"
#include "level/tutorial/TutorialManager.h"
#include "level/tutorial/TutorialTypes.h"
#include "meta/progress/EpisodesManager.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/progress/UserDataManager.h"
#include "meta/quests/HiddenQuestManager.h"
#include "net/RequestURLS.h"
#include "platform/io/DataFolder.h"
#include "services/economy/IPurchasablePackageManager.h"
#include "services/social/FacebookManager.h"
#include "shell/Managers.h"
#include "support/Found.h"

#include <gtest/gtest.h>

namespace {

constexpr int LEVEL = 20;
constexpr int MOST = std::numeric_limits<int>::max();
constexpr int LEAST = std::numeric_limits<int>::min();

/// JSON pointers and their new values.
using Changes = std::vector<std::pair<std::string, Json>>;

// Applies the changes in their order and writes the whole text anew. The text must be well-formed
// JSON, as `Json::parse` throws otherwise.
void change(std::string& text, const Changes& changes) {
    Json content = Json::parse(text);
    for (const auto& [pointer, value] : changes) {
        // `operator[]` with a pointer creates a missing key where `at` would throw, so a misspelt
        // pointer adds a value and damages nothing. Check the spelling against the real content
        // when a test passes too easily.
        content[Json::json_pointer(pointer)] = value;
    }
    text = toJsonText(content);
}

// Both arguments are captured by copy, because the `Ordeal` keeps the function long after the
// temporaries of the call have gone. Replies to other paths stay as they are.
Ordeal::Damage changing(const std::string& wanted, const Changes& changes) {
    return [wanted, changes](const std::string& path, std::string& body) {
        if (path == wanted) {
            change(body, changes);
        }
    };
}

int gold() {
    return manager<UserDataManager>().balance();
}

// Gives -1 for a missing package, so that a lost record can't pass for one with a count of 0.
int mallets() {
    const auto package = manager<BoostersManager>().getBoosterPackageById("TOKEN_REMOVER");
    return package ? package->count() : -1;
}

int starsOf(int lid) {
    return found(manager<GameProgressManager>().getShortLevelData(lid)).stars;
}

// The ordeal's player shrugs at whatever is missing, so a renamed button would quietly end its use.
TEST(Ordeal, WithoutDamageItBuysPlaysAndWins) {
    Ordeal ordeal(LEVEL);
    // Must come before `launch`, which already chooses between the sign-in and the guest button.
    ordeal.signsIn = true;
    ordeal.launch();
    EXPECT_TRUE(FacebookManager::IsLogin());
    ordeal.shop();
    EXPECT_GT(gold(), SavedPlayer().gold);
    EXPECT_EQ(manager<UserDataManager>().lives(), 5);
    // `shop` buys the package "tokenRemover1" once, hence one more than the saved player had.
    EXPECT_EQ(mallets(), SavedPlayer().boosters + 1);
    // Read from the file and not from the manager, so this also proves that the finds made in
    // `shop` were stored.
    EXPECT_EQ(Json::parse(ordeal.files().at("quests.json")).at(0).at("status"), "complete");
    ordeal.play(2);
    EXPECT_GT(starsOf(LEVEL), 0);
    EXPECT_EQ(ordeal.errorDialogs, 0);
}

TEST(KeptInputs, ExtremeAmountsDoNotOverflow) {
    // The extremes come in pairs because the difference of two can overflow where neither does
    // alone: MOST - LEAST is 4294967295, which no int holds.
    for (const int extreme : {MOST, LEAST}) {
        Ordeal ordeal(LEVEL);
        ordeal.saveEverything();
        auto& files = ordeal.files();
        change(files["userData.json"], {{"/balance", extreme}, {"/_used_balance", LEAST}, {"/life", MOST}});
        change(files["boosters.json"], {{"/0/count", MOST}, {"/0/used", LEAST}});
        change(files["quests.json"], {{"/0/tasks/0/currentCount", MOST}, {"/0/reward/0/count", extreme}});
        change(files["settings.json"], {{"/LangVersionCode", MOST}});
        ordeal.damage = changing(RequestURLS::CLIENT_INIT, {{"/purchases/0/items/0/count", extreme},
                                                            {"/purchases/0/freeCount", MOST},
                                                            {"/purchases/0/finalPrice", -3e38},
                                                            {"/videoAds/reward/0/count", extreme}});
        ordeal.launch();
        ordeal.shop();
        // Compares two truths, so it checks both ways: a huge balance must not wrap round to a
        // negative one, nor a hugely negative one to a positive one.
        EXPECT_EQ(gold() > 0, extreme > 0);
        ordeal.play(0);
    }
}

TEST(KeptInputs, ExtremeLevelsArePlayed) {
    for (const auto& [type, extreme] : {std::pair{0, MOST}, {0, LEAST}, {2, MOST}, {4, MOST}, {4, LEAST}}) {
        Ordeal ordeal(LEVEL);
        // The order goes in twice for the same item, so that a sum is tested as well: 2 *
        // 2147483647 is 4294967294, beyond int.
        const Json order = {{"amount", extreme}, {"itemType", 1}};
        // Record 0 is the level under test, as the ordeal's server puts it before the first level
        // of the game.
        ordeal.damage = changing(RequestURLS::GET_LEVELS_DATA, {{"/0/type", type},
                                                                {"/0/moveLimit", extreme},
                                                                {"/0/timeLimit", extreme},
                                                                {"/0/timeBombExplosionTurns", extreme},
                                                                {"/0/ingredients", {extreme, extreme}},
                                                                {"/0/itemsToOrder", {order, order}}});
        ordeal.launch();
        ordeal.play(1);
        EXPECT_EQ(ordeal.errorDialogs, 0);
    }
}

TEST(KeptInputs, OneUnreadableRecordSparesTheRestOfItsList) {
    Ordeal ordeal(LEVEL);
    // Puts the player's own data into the reply before the damage is done, so the pointers below
    // can reach it too.
    ordeal.serverKeepsPlayer = true;
    ordeal.damage = changing(RequestURLS::CLIENT_INIT, {{"/levelsDataShort/0/tutorial/steps/0", 7},
                                                        {"/boosters/1/restrictions/levelTypes", nullptr},
                                                        {"/tutorials/0/completed", 7},
                                                        {"/purchases/0/price", "cheap"}});
    ordeal.launch();
    EXPECT_EQ(manager<GameProgressManager>().userLevel, LEVEL);
    EXPECT_EQ(mallets(), SavedPlayer().boosters);
    EXPECT_TRUE(manager<IPurchasablePackageManager>().getPurchasablePackageById("tokenRemover1"));
    EXPECT_TRUE(manager<TutorialManager>().checkTutorialComplete(TutorialTypes::EXTRA_TIME, LEVEL));
}

TEST(KeptInputs, TheBuiltInServerSuppliesLostRecordsAgain) {
    Ordeal ordeal(LEVEL);
    ordeal.saveEverything();
    auto& files = ordeal.files();
    change(files["mapEpisodes.json"], {{"/1/unlocked", 7}, {"/2", nullptr}});
    change(files["boosters.json"], {{"/1/count", "many"}});
    change(files["quests.json"], {{"/0/tasks/0", 7}});
    ordeal.launch();
    EXPECT_TRUE(manager<EpisodesManager>().isLevelInOpenEpisode(LEVEL));
    EXPECT_EQ(mallets(), SavedPlayer().boosters);
    EXPECT_TRUE(manager<BoostersManager>().getBoosterPackageById("STRIPE_WRAPPED"));
    EXPECT_TRUE(manager<HiddenQuestManager>().getTaskByType("teapot"));

    // Buys after the repair and launches again, to show that the purchase was stored: episode 2
    // must be open, and 3 must not have been opened along with it.
    manager<IPurchasablePackageManager>().buyPurchasablePackage("episode", {});
    ordeal.launch();
    EXPECT_TRUE(found(manager<EpisodesManager>().GetEpisodeById(2)).unlocked);
    EXPECT_FALSE(found(manager<EpisodesManager>().GetEpisodeById(3)).unlocked);

    // This time the text isn't JSON at all, so no single record can be kept.
    files["mapEpisodes.json"] = "[{";
    ordeal.launch();
    EXPECT_TRUE(manager<EpisodesManager>().isLevelInOpenEpisode(LEVEL));
}

TEST(KeptInputs, AStoredLevelThatCannotBePlayedIsDownloadedAgain) {
    Ordeal ordeal(LEVEL);
    ordeal.saveEverything();
    change(ordeal.files()["levels.json"], {{"/0/numberOfColours", 0}});
    ordeal.launch();
    // Exactly one error dialog may appear over the launch and both attempts, and by the end of the
    // second the level must have been won.
    ordeal.play(0);
    ordeal.play(0);
    EXPECT_EQ(ordeal.errorDialogs, 1);
    EXPECT_GT(starsOf(LEVEL), 0);
}

TEST(KeptInputs, ADamagedJournalIsSetAside) {
    const std::string journals[] = {
        std::string(100'000, '\x81'),           // lists in lists
        std::string(100'000, '\x7f'),           // texts in texts
        "\x9b\xff\xff\xff\xff\xff\xff\xff\xfe", // a list of 2^64 - 2 elements
        "\xa1\x61x\x5b\xff\xff\xff\xff\xff\xff\xff\xff",
        "\xa1\x64../x\x41y",
        "\xa1\x67journal\x41y",
    };
    for (const std::string& journal : journals) {
        MemoryFileSystem disk;
        disk.contents["journal"] = journal;
        DataFolder folder(disk);
        // The constructor alone has to do the work. Comparing the whole disk shows that the bytes
        // were kept under the new name, that the old name is gone and that no other file was
        // written.
        EXPECT_EQ(disk.contents, (DataFolder::Files{{"journal.damaged", journal}}));
    }
}

} // namespace
