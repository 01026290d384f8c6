/*
 * Follows the ways into and out of a level through its windows: winning, losing, buying moves or
 * lives, leaving, picking boosters and signing in after a win. Tests launch with a chosen player,
 * start or open a level, force its end and tap their way back to the map, reading lives, gold and
 * window texts as they go. Some add a window directly with hand-made parameters, to control its
 * content or timing. Level ids count from 0, while titles and the argument of ShowLevelStartMenu
 * count from 1, hence the many lid + 1.
 */
#include "shell/ShellTest.h"

#include "builtin/ServerContent.h"
#include "level/LevelState.h"
#include "level/boosters/BoosterButton.h"
#include "level/boosters/BoostersManager.h"
#include "level/data/LevelData.h"
#include "level/progress/LevelMenuParams.h"
#include "level/progress/LevelProgressManager.h"
#include "net/RequestURLS.h"
#include "net/ServerRequester.h"
#include "net/SyncManager.h"
#include "platform/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"
#include "services/economy/PurchasablePackage.h"
#include "shell/menus/level/LevelGoalMenu.h"
#include "support/Found.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A level in the second episode that one move cannot win, and that the key W does.
int ingredientLevel() {
    // Skips the first 15 levels and takes the next one of the DROP_DOWN type, so the result
    // depends on the order of the content. It returns the level's own id, not its place in the
    // list.
    const Json& levels = ServerContent::levels();
    const auto isOne = [](const Json& level) { return level.at("type") == LevelTypes::DROP_DOWN; };
    return foundFirst(std::ranges::subrange(levels.begin() + 15, levels.end()) | std::views::filter(isOne)).at("lid");
}

class LevelFlow : public ShellTest {
protected:
    // Launches and enters the fixture's level. Callers choose gold, lives and the like, but a
    // level that they set is overwritten with lid.
    void play(SavedPlayer player = {}) {
        player.level = lid;
        game.launchToMap(player);
        game.startLevel(lid);
    }

    // Id 1 gives "Level 2".
    static std::string levelTitle(int levelId) { return "Level " + std::to_string(levelId + 1); }

    /// Over a window that asks for gold, the balance is on the screen and no part of the window lies over it.
    void expectTheBalanceInSight(const std::string& window) {
        // Gives the window time to finish growing, because the rectangles below are read from
        // where things are at this moment.
        game.robot.wait(0.5f);
        SceneObject* gold = SceneObject::find("Gold");
        // An ASSERT here leaves this helper only; the calling test goes on.
        ASSERT_TRUE(gold) << window;
        const Rect balance = gold->rect().screenRect();
        // An overlap with the screen is enough, so the balance may be partly cut off at the edge.
        EXPECT_FALSE(balance.intersection({{}, Screen::size()}).isEmpty()) << window;
        // Goes through the parts one by one, so that a failure names the part that covers the
        // balance.
        for (const Graphic* part : found(SceneObject::find(window)).getAllInChildren<Graphic>())
            EXPECT_TRUE(part->rect().screenRect().intersection(balance).isEmpty())
                << window << ": " << part->object().name;
    }

    // Looked up again for each test, which gets its own fixture.
    const int lid = ingredientLevel();
};

TEST_F(LevelFlow, AWinLeadsToTheNextLevelsStartMenu) {
    game.launchToMap({.level = 0});
    game.startLevel(0);
    game.winLevel();
    // Next is the one way out. The back key asks about quitting the game, and "No" leaves the window as it was.
    EXPECT_EQ(found(SceneObject::find("LevelCompletedMenu")).findChild("CloseButton"), nullptr);
    game.robot.hitKey(Key::Back);
    game.tap("DialogNo");
    // Lets the dialog finish closing, so that the window below is on top again when it is checked.
    game.robot.wait(1);
    EXPECT_FALSE(SceneObject::find("YesNoDialog"));
    EXPECT_EQ(game.topMenu(), MenuType::LEVEL_COMPLETED_MENU);
    game.tap("LevelCompletedMenu/NextButton");
    game.waitForMenu(MenuType::START_GAME_MENU);

    // The start menu belongs to the map, so Next has left the level scene. Level 0 was won, so the
    // menu shows id 1.
    EXPECT_EQ(GameSceneManager::ActiveScene(), GameScene::Map);
    EXPECT_EQ(game.text("StartGameMenu/Title"), levelTitle(1));
    game.tap("StartGameMenu/CloseButton");
    game.settleOnMap();
    // A win costs no life.
    EXPECT_EQ(user().lives(), 5);
}

TEST_F(LevelFlow, NextWithoutAnOpenLevelGivesTheMapBack) {
    game.launchToMap({.level = 2});
    // Neither id is a level that a player at level 2 can start.
    for (const int next : {3, 150}) {
        // Builds the state that Next leaves behind: the map blocked and a level waiting to open.
        // With no level to open, PlayNextLevel has to clear both, or the map would stay blocked
        // with no window to close.
        menus().SetBlockEnabled(true);
        ui().playNextLevel = true;
        ui().nextLevelId = next;
        ui().PlayNextLevel();
        EXPECT_FALSE(ui().playNextLevel || game.isMapBlocked() || menus().menuIsShowed());
    }
}

TEST_F(LevelFlow, TheBonusIsAddedOnceWheneverThePlayerTaps) {
    // Just sums what it is given, so a bonus added twice would show as 30000 instead of 15000.
    struct Tally : Object, IScoreManager {
        void addScore(int value, const CombinationData*) override { total += value; }
        int score() const override { return total; }
        int total = 0;
    };
    play();
    // While it grows, during the captions, the flight, the pause and the count, and never.
    for (const float tapAt : {0.1f, 1.7f, 2.4f, 3.2f, 4.2f, 100.f}) {
        SCOPED_TRACE(tapAt);
        Tally tally;
        LevelWinMenuParams params;
        params.levelData = std::make_shared<Match3Core::Level::LevelData>();
        // 5 moves at 3000 each make the bonus of 15000.
        params.movesLeft = 5;
        params.scoreMult = 3000;
        params.scoreManager = tally;
        // Read in the closing callback, so it is the last score that the player saw.
        std::string lastText;
        menus().AddMenu(MenuType::LEVEL_WIN_MENU, ShowPriority::Low, params, {},
                        unowned<>([&] { lastText = game.text("LevelWinMenu/Score"); }));
        // The wait also serves as the clock for the tap. When it runs out with the window still
        // open, two taps follow and the window gets 1.6 seconds to go. At 100 the window closes by
        // itself first, and the taps are skipped.
        if (!game.robot.waitUntil([] { return !menus().menuIsShowed(); }, tapAt)) {
            game.robot.tap(Vec2(1, 1));
            game.robot.tap(Vec2(1, 1));
            EXPECT_TRUE(game.robot.waitUntil([] { return !menus().menuIsShowed(); }, 1.6f));
        }
        // Whatever the moment of the taps, the sum is complete, was added once and is what the
        // window showed at the end.
        EXPECT_EQ(tally.total, 15000);
        EXPECT_EQ(lastText, "15 000");
    }
}

TEST_F(LevelFlow, TheGoalsGoAtATouchOrAfterTheirTimeAndOnce) {
    game.launchToMap({.level = 0});
    Match3Core::Level::LevelData level;
    level.lid = 0;
    level.type = LevelTypes::SCORE_MOVES;
    level.scoreNeeded = {1500, 3000, 4500};
    // Both times have to agree with those of the window itself. Untouched, it is gone after 2.5 +
    // 0.3 = 2.8 seconds.
    constexpr float SHRINK_TIME = 0.3f;
    constexpr float READING_TIME = 2.5f;
    // When the player touches the screen, in seconds after the window has fully appeared; a touch while it grows
    // does not count.
    const struct {
        const char* name;
        // Empty means no touch, and a negative value a touch before the window has fully appeared.
        std::optional<float> touchAt;
    } cases[] = {{"untouched", {}}, {"touched while growing", -0.2f}, {"touched", 0.5f}};
    for (const auto& [name, touchAt] : cases) {
        SCOPED_TRACE(name);
        bool shown = false;
        int closes = 0;
        const auto gone = [&closes] { return closes > 0; };
        menus().AddMenu(MenuType::GOAL_MENU, ShowPriority::Low, LevelGoalsMenuParams(level),
                        unowned<>([&shown] { shown = true; }), unowned<>([&closes] { ++closes; }));
        // Only the sign is used: the tap comes right after the window is added, not exactly 0.2
        // seconds early.
        if (touchAt && *touchAt < 0)
            game.robot.tap(Vec2(1, 1));
        ASSERT_TRUE(game.robot.waitUntil([&shown] { return shown; }, 1));
        float untilGone = READING_TIME + SHRINK_TIME;
        if (touchAt && *touchAt >= 0) {
            game.robot.wait(*touchAt);
            game.robot.tap(Vec2(1, 1));
            // A touch cuts the reading short, so only the shrinking is left.
            untilGone = SHRINK_TIME;
        }
        // The two waits put the close within 0.1 seconds of its time: between 2.7 and 2.9 seconds
        // untouched, and between 0.2 and 0.4 after a touch.
        EXPECT_FALSE(game.robot.waitUntil(gone, untilGone - 0.1f));
        EXPECT_TRUE(game.robot.waitUntil(gone, 0.2f));
        // Another tap and another full reading time must not close the window a second time.
        game.robot.tap(Vec2(1, 1));
        game.robot.wait(READING_TIME);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(menus().menuIsShowed());
    }
}

TEST_F(LevelFlow, PlayOnThenGiveUpThenTryAgain) {
    play({.gold = 500});
    game.loseLevel();
    expectTheBalanceInSight("LevelLoseMenu");
    game.tap("LevelLoseMenu/BuyButton");
    // The lost level goes on with exactly the moves that were bought.
    game.waitUntil("the extra moves", [this] { return game.level().progressManager->movesLeft() == 5; });
    EXPECT_LT(user().balance(), 500);

    game.loseLevel();
    game.tap("LevelLoseMenu/CloseButton");
    game.tap("LooseMenu/TryAgainButton");
    game.waitForMenu(MenuType::START_GAME_MENU);
    EXPECT_EQ(game.text("StartGameMenu/Title"), levelTitle(lid));
    // One life is gone after two losses: playing on was paid for in gold, and only giving up costs
    // a life.
    EXPECT_EQ(user().lives(), 4);
    expectTheBalanceInSight("StartGameMenu");

    game.tap("StartGameMenu/CloseButton");
    game.settleOnMap();
}

// With the only life spent, trying again has to lead to the lives menu instead of the start menu,
// and closing that must give a usable map.
TEST_F(LevelFlow, LosingTheLastLifeLeadsThroughTheLivesMenuToTheMap) {
    play({.lives = 1});
    game.loseLevel();
    game.tap("LevelLoseMenu/CloseButton");
    game.tap("LooseMenu/TryAgainButton");
    game.waitForMenu(MenuType::NO_LIVES_MENU);
    expectTheBalanceInSight("NoLivesMenu");
    game.tap("NoLivesMenu/CloseButton");
    game.settleOnMap();
}

TEST_F(LevelFlow, ThePlayOnSentenceNamesWhatSavesTheLevel) {
    play();
    LevelLoseMenuParams params;
    params.endGamePackage = std::make_shared<PurchasablePackage>();
    // The extra moves become the sentence and the bomb becomes the picture, although the bomb
    // stands first. As the moves get no picture of their own, there is no Picture2.
    params.endGamePackage->items = {{"FRUIT_BOMB", 1}, {"EXTRA_MOVES5", 1}};
    // The reason picks the title.
    params.loseReason = GameResult::OUT_OF_TIME;
    menus().AddMenu(MenuType::LEVEL_LOSE_MENU, ShowPriority::Low, params);

    EXPECT_EQ(game.text("LevelLoseMenu/Title"), "Time's up!");
    EXPECT_EQ(game.text("LevelLoseMenu/Start"), "Add 5 moves");
    EXPECT_EQ(found(found(SceneObject::find("Picture1")).get<Image>()).sprite.name(), "colorBombIcon_");
    EXPECT_FALSE(SceneObject::find("Picture2"));
}

TEST_F(LevelFlow, BuyingLivesOpensTheLevelThatWasPicked) {
    // Without gold the way leads through the store as well.
    for (const int gold : {100, 0}) {
        game.launchToMap({.level = lid, .gold = gold, .lives = 0});
        ui().ShowLevelStartMenu(lid + 1);
        game.waitForMenu(MenuType::NO_LIVES_MENU);
        const std::string before = game.text("TimeToNextLife");
        game.robot.wait(1);
        // The times are compared as text, which puts them in the right order as long as both have
        // the same number of digits.
        EXPECT_LT(game.text("TimeToNextLife"), before);
        // No whole heart with a 0 in it.
        const SceneObject& heart = found(found(SceneObject::find("NoLivesMenu")).findChild("Picture"));
        EXPECT_EQ(found(heart.get<Image>()).sprite.name(), "heartBroken");
        EXPECT_FALSE(found(heart.findChild("LivesCount")).activeSelf());

        game.tap("NoLivesMenu/BuyButton");
        // With no gold the lives menu opens the store, and one gold pack is enough for the
        // purchase to go on without a second tap on the first button.
        if (gold == 0) {
            game.tap("GoldStoreMenu/BuyButton");
        }
        game.waitForMenu(MenuType::START_GAME_MENU);
        EXPECT_EQ(game.text("StartGameMenu/Title"), levelTitle(lid));
        // Three places keep the picked level, and the detour through the menus must leave them all
        // on it.
        EXPECT_EQ(std::tuple(user().selectedLevel, ui().levelStartId, ServerRequester::debugLevelIndex),
                  std::tuple(lid, lid, lid));
        EXPECT_EQ(user().lives(), 5);
    }
}

TEST_F(LevelFlow, AResizeFitsTheBoardAsAStartAtTheNewSizeWould) {
    // The cameras as a start at each width leaves them, then after the window has had the other width.
    const auto cameras = [] {
        const SceneObject& perspective = found(SceneObject::findWithTag("3DCamera"));
        return std::pair(Camera::main().orthographicSize, perspective.position());
    };
    std::map<int, std::pair<float, Vec3>> started;
    for (const int width : {Screen::MIN_WIDTH, Screen::MAX_WIDTH}) {
        // Sets the width for the next launch, which play makes; the loop further down resizes the
        // running game instead.
        game.options.screenWidth = width;
        play();
        game.robot.wait(1);
        started[width] = cameras();
    }
    // The game still has MAX_WIDTH from the last start, so both steps are real resizes of one
    // running level.
    for (const int width : {Screen::MIN_WIDTH, Screen::MAX_WIDTH}) {
        Engine::current().screenWidth = width;
        game.robot.wait(1);
        EXPECT_FLOAT_EQ(cameras().first, started[width].first) << width;
        // Positions are compared with a tolerance, since they are computed again after each
        // resize.
        EXPECT_TRUE(math::equal(cameras().second, started[width].second)) << width;
    }
}

TEST_F(LevelFlow, LeavingALevelAsksFirstAndEndsItOnce) {
    play();
    const auto askToLeave = [this] {
        game.tap("SettingsButton");
        game.robot.wait(1);
        game.tap("ExitButton");
    };
    askToLeave();
    game.tap("QuitMenu/ContinueButton");
    // Shows that play goes on after Continue. The level is one that a single move cannot win, so
    // it must not have ended here.
    game.playMove();
    ASSERT_FALSE(game.level().progressManager->hasEnded());

    askToLeave();
    game.tap("QuitMenu/QuitButton");
    // Quits again while the loss is already being shown. A level that ended twice would leave 3
    // lives instead of 4.
    ui().QuitGame();
    game.tap("LooseMenu/CloseButton");
    game.settleOnMap();
    EXPECT_EQ(user().lives(), 4);
    // Back on the map there is no level to leave, and the call has to pass without effect.
    ui().QuitGame();
}

TEST_F(LevelFlow, TheStartMenuLocksTheBoostersThatTheLevelDoesNotAllow) {
    game.launchToMap({.level = lid});
    // Kept for the whole test, so that its selected flag can be read directly after the menu is
    // opened again.
    const auto bomb = manager<BoostersManager>().getBoosterPackageById(BoostersManager::FRUIT_BOMB);
    ui().ShowLevelStartMenu(lid + 1);
    game.waitForMenu(MenuType::START_GAME_MENU);
    game.tap("Booster_FRUIT_BOMB");
    // The wheel is locked on this level, so the tap must change nothing and the bomb stays the one
    // selection.
    game.robot.tap(found(SceneObject::find("Booster_FRUIT_WHEEL")));
    EXPECT_THAT(manager<BoostersManager>().getSelectedBoostersIds(), ElementsAre("FRUIT_BOMB"));
    game.settleOnMap();

    // Forbids the bomb while it is still selected from the last visit. Opening the menu again has
    // to drop that selection.
    found(progress().getShortLevelData(lid)).restrictedBoosters = {"FRUIT_BOMB"};
    ui().ShowLevelStartMenu(lid + 1);
    EXPECT_FALSE(bomb->selected);
    const auto buttons = found(SceneObject::find("StartGameMenu")).getAllInChildren<BoosterButton>();
    EXPECT_EQ(found(foundFirst(buttons)).id, "STRIPE_WRAPPED") << "the usable ones come first";
}

TEST_F(LevelFlow, ABoosterPickedForOneLevelIsNotSpentWhereItIsNotOffered) {
    game.launchToMap({.level = lid});
    const auto bomb = manager<BoostersManager>().getBoosterPackageById(BoostersManager::FRUIT_BOMB);
    // The bomb is now offered on this level only. It is picked here, the menu is left, and another
    // level is started instead.
    bomb->useOnlyOnLevels = {lid};
    ui().ShowLevelStartMenu(lid + 1);
    game.tap("Booster_FRUIT_BOMB");
    game.settleOnMap();

    game.startLevel(0);
    // Still the full 3: starting a level must not spend a selected booster that it does not offer.
    EXPECT_EQ(bomb->count(), 3);
}

TEST_F(LevelFlow, ABoosterBoughtInTheStartMenuIsSelected) {
    // With no boosters in stock, a tap on one opens its pack menu instead of selecting it.
    game.launchToMap({.level = lid, .boosters = 0});
    ui().ShowLevelStartMenu(lid + 1);
    game.tap("Booster_FRUIT_BOMB");
    game.waitForMenu(MenuType::PURCHASABLE_PACK_MENU);
    game.tap("PurchasePackMenu/BuyButton");
    game.waitForMenu(MenuType::START_GAME_MENU);
    // Buying returns to the start menu with the booster already selected, without another tap.
    EXPECT_THAT(manager<BoostersManager>().getSelectedBoostersIds(), ElementsAre("FRUIT_BOMB"));
}

TEST_F(LevelFlow, SigningInAfterAWinKeepsTheWinThroughFailures) {
    play();
    game.winLevel();
    // Breaks the reload that follows the sign-in, and not the sign-in itself.
    breakPath(RequestURLS::CLIENT_INIT);
    requests.clear();
    game.tap("LevelCompletedMenu/SocialButton");
    game.tap(CONFIRM_SIGN_IN);
    game.tap("ErrorMenu/RetryButton");
    game.tap("ErrorMenu/CloseButton");
    // The win is uploaded before anything else is sent, so that loading the player anew cannot
    // lose it.
    EXPECT_THAT(requests.front().url, HasSubstr(RequestURLS::SYNC_LOCAL_DATA));
    // One attempt and one retry; closing the error makes no third.
    EXPECT_EQ(requested(RequestURLS::CLIENT_INIT).size(), 2u);
    EXPECT_FALSE(SyncManager::updateAfterSync);

    // The path is still broken, yet the same button now posts and disappears, because the player
    // is already signed in.
    game.tap("LevelCompletedMenu/SocialButton");
    game.waitUntil("the post", [] { return !SceneObject::find("SocialButton"); });
    game.tap("LevelCompletedMenu/NextButton");
    game.settleOnMap();
    // The win still counts after the failed reload, and the stars of the earlier level are there
    // too.
    EXPECT_EQ(progress().userLevel, lid + 1);
    EXPECT_GT(found(progress().getShortLevelData(0)).stars, 0);
}

} // namespace
