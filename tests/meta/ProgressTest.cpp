/*
 * Checks how the progress, user data, episode and comics managers take in records from JSON,
 * without playing the game. The tests feed records in and read the managers' fields afterwards.
 * Two ways of taking an update run through them: normally a win or a newly opened episode is held
 * back until the map has shown it, while with SyncManager::updateAfterSync set the new state
 * applies at once. Broken entries are skipped one by one and do not spoil their neighbours.
 */
#include "meta/comics/ComicsManager.h"
#include "meta/progress/EpisodesManager.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/progress/UserDataManager.h"
#include "net/SyncManager.h"
#include "shell/Managers.h"
#include "support/EngineTest.h"
#include "support/Found.h"

using namespace std::chrono_literals;

namespace {

Json result(int stars, bool unlocked = true) {
    return {{"score", stars * 1000}, {"stars", stars}, {"unlocked", unlocked}};
}

// Fifteen levels each, so episode 2 covers the ids 30 to 44.
Json episode(int id, bool unlocked) {
    return {{"id", id},
            {"startLevelIndex", id * 15},
            {"finishLevelIndex", id * 15 + 14},
            {"unlocked", unlocked},
            {"unlockTimeout", -1}};
}

class ProgressTest : public EngineTest {
protected:
    /// Four levels, of which the player has won two.
    ProgressTest() {
        // Managers is shared by the whole process, so a fresh user manager is registered for each
        // test and no balance or lives carry over.
        Managers::instance().SetManager(ManagerType::USER_DATA_MANAGER, std::make_shared<UserDataManager>());
        // Level 2 is open but not won, which makes it the player's level. Level 3 has no result at
        // all and stays locked.
        progress.init({{.lid = 0}, {.lid = 1}, {.lid = 2}, {.lid = 3}},
                      {{"0", result(3)}, {"1", result(1)}, {"2", result(0)}});
    }

    // The player's level, the last one opened on the map, and the newest one opened by the server,
    // in this order. The last runs ahead of the others while a win waits to be shown.
    std::array<int, 3> cursors() const {
        return {progress.userLevel, progress.lastOpenedLevel, progress.newOpenedLevel};
    }

    GameProgressManager progress;
};

TEST_F(ProgressTest, AWinIsHeldBackForTheMapToShow) {
    progress.UpdateData({{"2", result(2)}, {"3", result(0)}});

    EXPECT_EQ(cursors(), (std::array{2, 2, 3}));
    ASSERT_TRUE(progress.levelWithNewStars);
    EXPECT_TRUE(progress.levelWithNewStars->firstWin);
    // The score is stored at once, but the stars and the unlocking of level 3 wait, so that the
    // map can still start from the old picture.
    EXPECT_EQ(found(progress.getShortLevelData(2)).score, 2000);
    EXPECT_EQ(found(progress.getShortLevelData(2)).stars, 0);
    EXPECT_FALSE(found(progress.getShortLevelData(3)).unlocked);
}

TEST_F(ProgressTest, BadEntriesAreSkippedAndTheRestIsTaken) {
    // In turn: a key that is no number, a level that does not exist, a flag of the wrong type and
    // a record without its score. Only "0" is taken, since numbers written as strings are
    // accepted.
    progress.UpdateData({{"x", result(1)},
                         {"4", result(0)},
                         {"3", {{"score", 0}, {"stars", 0}, {"unlocked", "yes"}}},
                         {"2", {{"stars", 3}}},
                         {"0", {{"score", "70"}, {"stars", "2"}, {"unlocked", true}}}});

    EXPECT_EQ(cursors(), (std::array{2, 2, 2}));
    // Level 0 went from 3 stars down to 2, which is a change but nothing to celebrate on the map.
    EXPECT_FALSE(progress.levelWithNewStars);
    EXPECT_EQ(found(progress.getShortLevelData(0)).stars, 2);
    EXPECT_EQ(progress.getShortLevelData(4), nullptr);
}

TEST_F(ProgressTest, AReplacementTakesTheWholeStateButNeverLocksTheFirstLevel) {
    SyncManager::updateAfterSync = true;
    // Level 1 is not named here and so loses its star, unlike in a normal update. All three
    // cursors jump to 3 together because nothing is held back.
    progress.UpdateData({{"3", result(1)}, {"4", result(0)}});
    EXPECT_EQ(cursors(), (std::array{3, 3, 3}));
    EXPECT_EQ(found(progress.getShortLevelData(1)).stars, 0);

    // Even an empty replacement leaves level 0 open; without that a player would have nowhere to
    // start.
    progress.UpdateData(Json::object());
    EXPECT_EQ(cursors(), (std::array{0, 0, 0}));
    EXPECT_TRUE(found(progress.getShortLevelData(0)).unlocked);
}

TEST_F(ProgressTest, AUserDataUpdateChangesOnlyWhatItHolds) {
    auto& user = manager<UserDataManager>();
    // Negative lives are taken as 0. The timeout of 3,000,000,000 ms, almost 35 days, is more than
    // a signed 32-bit integer holds, so it shows that the value is kept in a wider type.
    user.InitUserData({{"life", -3}, {"id", 7}, {"lifeTimeout", 3'000'000'000}, {"isNew", 1}, {"balance", 40}});
    EXPECT_EQ(user.lives(), 0);

    user.UpdateData({{"life", "2"}});
    // A record that is no object must be ignored and leave the lives and balance as they are.
    user.UpdateData("no record");
    EXPECT_EQ(user.lives(), 2);
    EXPECT_EQ(user.balance(), 40);
    EXPECT_EQ(user.lifeAddTime() - wallClock().now(), 3'000'000'000ms);
}

TEST_F(ProgressTest, OnlyAnEpisodeThatOpensDuringTheRunWaitsForTheMap) {
    auto& episodes = SceneObject::create("Episodes").add<EpisodesManager>();
    // The second entry has an id but no level range and is dropped, so three of the four remain.
    // Id 29 is the last level of episode 1.
    episodes.UpdateData({episode(0, true), {{"id", 5}}, episode(1, true), episode(2, false)});
    EXPECT_EQ(episodes.episodes().size(), 3u);
    EXPECT_TRUE(episodes.isLevelInOpenEpisode(29));

    // A single object is accepted as well as an array. The episode is noted as opened, but its
    // first level, id 30, stays closed until the map has shown it.
    episodes.UpdateData(episode(2, true));
    EXPECT_EQ(episodes.lastOpenedEpisode, 2);
    EXPECT_FALSE(episodes.isLevelInOpenEpisode(30));

    // A reply after an upload or a sign-in replaces the episodes that it names, and leaves the others alone.
    SyncManager::updateAfterSync = true;
    episodes.UpdateData({episode(2, true), episode(3, true)});
    EXPECT_TRUE(episodes.isLevelInOpenEpisode(30));
    EXPECT_TRUE(episodes.isLevelInOpenEpisode(45));
    EXPECT_EQ(episodes.lastOpenedEpisode, 3);
    EXPECT_EQ(episodes.episodes().size(), 4u);
    EXPECT_TRUE(episodes.isLevelInOpenEpisode(0));
    EXPECT_TRUE(episodes.isLevelInOpenEpisode(29));

    // An episode that is already open gets a new field: its record is refreshed in place, and the
    // older id does not pull lastOpenedEpisode back from 3.
    Json priced = episode(1, true);
    priced["packId"] = "episode";
    episodes.UpdateData(priced);
    EXPECT_EQ(found(episodes.GetEpisodeById(1)).packId, "episode");
    EXPECT_EQ(episodes.lastOpenedEpisode, 3);
    EXPECT_EQ(episodes.episodes().size(), 4u);
}

TEST(ComicsScript, TheLastSoundEntryOfAnEpisodeIsPlayed) {
    ComicsManager comics;
    // The first two entries are both usable and name the same episode, one with its id as a
    // string, so the later one wins. The rest must not displace it: one has no dialog lines, one
    // lacks the list, and one is a bare number.
    comics.initComicsProperties(R"({"intro": [
        {"episodeId": 1, "charPosition": [], "dialogs": [{"characterId": 0, "emotion": 0, "speachId": "old"}]},
        {"episodeId": "1", "charPosition": [], "dialogs": [{"characterId": 0, "emotion": 0, "speachId": "new"}]},
        {"episodeId": 1, "charPosition": [{"position": 2, "charId": 0}], "dialogs": []},
        {"episodeId": 1, "charPosition": []},
        7]})");

    const auto intro = comics.LoadComics(1, "intro");
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->dialogData.at(0).speachId, "new");
    EXPECT_FALSE(comics.LoadComics(2, "intro"));
    EXPECT_FALSE(comics.LoadComics(1, "final"));

    // A script that cannot be parsed leaves no comics behind, not even those loaded before it.
    comics.initComicsProperties("not JSON");
    EXPECT_FALSE(comics.LoadComics(1, "intro"));
}

} // namespace
