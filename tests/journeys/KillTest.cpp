/*
 * Records a stretch of play once and then replays a kill at each recorded state of the disk. While
 * the stretch runs, one hook copies the disk before a file operation and another closes each
 * frame, giving the new copies the moments seen before and after them. Afterwards the copies are
 * put back one by one, and the launched game must show what the player had at one of those two
 * moments and be playable. A test therefore seeds first, then begins the stretch, plays, and
 * relaunches last.
 */
#include "journeys/Belongings.h"
#include "journeys/Traveller.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/SceneLoadController.h"

#include <gtest/gtest.h>

namespace {

using Files = std::map<std::string, std::string>;

/// What the player saw at the end of a frame.
struct Moment {
    bool operator==(const Moment&) const = default;

    Belongings had;
    bool levelInPlay = false;
};

/// The disk as a kill leaves it, and the ends of the frames on either side.
struct Kill {
    Files files;
    decltype(ManualClock::time) time;
    Moment before = {};
    Moment after = {};
};

/// Without the files that no launch takes anything of the player's from.
Files essenceOf(Files files) {
    // The result serves for comparison alone; a kill keeps the full disk, these files included.
    std::erase_if(files, [](const auto& file) {
        return file.first.ends_with(".tmp") || file.first == "analytics.log" || file.first == "statistics.json";
    });
    return files;
}

/// Plays a stretch once and keeps what a kill would have left at every frame and at every file operation in it; then
/// launches on each of those that differ.
class Kills : public testing::Test {
protected:
    /// Launches, and waits for the start screen.
    void beginStretch() {
        // Set before the launch, so that the files written during the launch are covered too.
        game.machine.files.beforeOperation = [this] { noteDisk(); };
        game.launch();
        game.waitForStartScreen();
        // No frame came before this one, so the start screen's belongings stand on both sides of
        // the copies made during the launch.
        last = {Belongings::now()};
        endFrame();
        game.robot.afterFrame = [this] { endFrame(); };
    }

    void relaunchAfterEachKill() {
        // Without this the relaunches would add to `kills` while the loop below walks through it.
        game.robot.afterFrame = nullptr;
        game.machine.files.beforeOperation = nullptr;
        for (const Kill& kill : kills) {
            SCOPED_TRACE(testing::Message() << "kill " << &kill - kills.data() << " of " << kills.size());
            game.quit();
            // The disk is put back after the quit, so that whatever quitting writes does not
            // count.
            game.machine.files.contents = kill.files;
            game.machine.clock.time = kill.time;
            game.launch();
            game.waitForStartScreen();
            const Belongings has = Belongings::now();
            ASSERT_TRUE(isLeftOf(has, kill.before) || isLeftOf(has, kill.after))
                << "has:    " << has << "\nbefore: " << kill.before.had << "\nafter:  " << kill.after.had;
            // Matching numbers are not enough: the player must also get back to the map or a board
            // and go on from there.
            traveller.settle();
            traveller.takeNextStep();
        }
    }

    GameDriver game;
    Traveller traveller{game};

private:
    static bool isLeftOf(Belongings has, const Moment& moment) {
        // A kill during a level may cost one life. With 5 lives before and 4 now, the 4 is raised
        // to 5 and the rest must match exactly; 3 would fail.
        if (moment.levelInPlay && has.lives == moment.had.lives - 1) {
            ++has.lives;
        }
        return has == moment.had;
    }

    void noteDisk() {
        // The comparison is with the latest copy alone, so a disk that returns to an older state
        // is kept again.
        if (Files essence = essenceOf(game.machine.files.contents); kills.empty() || essence != lastEssence) {
            lastEssence = std::move(essence);
            kills.push_back({game.machine.files.contents, game.machine.clock.time});
        }
    }

    void endFrame() {
        // A life may already be gone while the loading screen is up, so that counts as a level in
        // play.
        const bool covered = manager<MenuManager>().SceneLoadingMenu->object().activeSelf();
        const Moment now{Belongings::now(), Traveller::isInLevel() || covered};
        // The count starts at -1, which no real count equals, so the first call gets past this.
        if (now == last && game.machine.files.operations == lastOperations) {
            return;
        }
        // The hook runs before an operation, so the outcome of the frame's last one is first seen
        // here.
        noteDisk();
        // Copies from `settledKills` onwards were made since the last recorded frame and lie
        // between `last` and `now`.
        for (; settledKills < kills.size(); ++settledKills) {
            kills[settledKills].before = last;
            kills[settledKills].after = now;
        }
        // Whatever the player has seen must be on the disk by the end of that frame.
        if (now.had != last.had) {
            // A copy with the same clock time would repeat this launch with a looser demand, so
            // the strict one, with `now` on both sides, replaces it. A copy from another time
            // stays.
            if (kills.back().time == game.machine.clock.time) {
                kills.pop_back();
            }
            kills.push_back({game.machine.files.contents, game.machine.clock.time, now, now});
            settledKills = kills.size();
        }
        last = now;
        lastOperations = game.machine.files.operations;
    }

    std::vector<Kill> kills;
    std::size_t settledKills = 0;
    Files lastEssence;
    Moment last;
    int lastOperations = -1;
};

TEST_F(Kills, FromTheFirstLaunchToTheSecondLevel) {
    beginStretch();
    traveller.enterLevel();
    traveller.winLevel();
    traveller.reachMenu(MenuType::START_GAME_MENU);
    traveller.enterLevel();
    relaunchAfterEachKill();
}

TEST_F(Kills, AroundAQuestAPurchaseAndALogin) {
    // With no gold at the start, the pack has to be bought before the lives.
    game.seed({.level = 13, .gold = 0, .lives = 2});
    beginStretch();
    traveller.reachMap();
    traveller.findHiddenObjects();
    game.tap("GoldStoreButton");
    game.tap("Pack2/BuyButton");
    traveller.reachMap();
    game.tap("AddLivesButton");
    game.tap("AddLivesMenu/BuyButton");
    traveller.reachMap();

    traveller.pickLevel(13);
    traveller.enterLevel();
    traveller.winLevel();
    game.tap("LevelCompletedMenu/SocialButton");
    game.tap("SignInConfirm");
    game.robot.wait(2);
    traveller.reachMap();
    relaunchAfterEachKill();
}

TEST_F(Kills, ThroughAPlayOnTheEndOfAnEpisodeAndItsGate) {
    // Level 14 closes the first episode, so the win leads to its gate; the gold has to cover
    // playing on and the gate.
    game.seed({.level = 14, .gold = 500, .lives = 3});
    beginStretch();
    traveller.reachMap();
    traveller.pickLevel(14);
    game.tap("StartGameMenu/Booster_STRIPE_WRAPPED");
    traveller.enterLevel();
    game.robot.hitKey(Key::L);
    game.tap("LevelLoseMenu/BuyButton");
    game.waitForNoMenu();
    traveller.reachBoard();
    traveller.winLevel();

    traveller.reachMenu(MenuType::OPEN_EPISODE_MENU);
    game.tap("OpenEpisodeMenu/BuyButton");
    traveller.reachMenu(MenuType::START_GAME_MENU);
    relaunchAfterEachKill();
}

} // namespace
