/*
 * Checks how a level ends: which result is reported, with how many stars, which menu follows, and
 * that a result is reported once. Most tests build on one small picture, made by levelOf, in which
 * a single known move scores a known amount, and vary its goal, thresholds, limits, bomb or spare
 * move. They play that move, let seeEndingThrough carry the level to its end and compare the
 * reports in results(). Others cover the level with windows, let the clock run out in mid-turn,
 * buy more play, or make the server fail. A loss that can be bought off is reported only after the
 * offer has been passed over.
 */
#include "builtin/ServerContent.h"
#include "level/LevelManager.h"
#include "level/LevelPlayTest.h"
#include "meta/progress/UserDataManager.h"
#include "net/ErrorManager.h"
#include "net/Register.h"
#include "pieces/tokens/ColoredTimeBomb.h"
#include "platform/scene/Scenes.h"
#include "services/views/StandInViews.h"
#include "support/Found.h"

namespace {

using Endings = LevelPlayTest;
using Results = std::vector<int>;

/// Whatever the level's type, the move (1, 3) to (0, 3) makes a line of three greens, worth 60 points. That clears a
/// layer of jelly (2020 more), brings an ingredient down (10000) or serves three of an order (300).
LevelPicture levelOf(int type, int goal, Json keys) {
    LevelPicture level{.board = {type == LevelTypes::DROP_DOWN ? "i" : ".", "G", "G", ".G"}};
    // The thresholds tell the types apart by stars: 60 points give one, 360 for an order still
    // one, 2080 for jelly two, and 10060 for an ingredient three.
    level.keys = {{"type", type}, {"moveLimit", 1}, {"scoreNeeded", {60, 2000, 10000}}};
    if (type == LevelTypes::SCORE_TIME) {
        level.keys.update({{"moveLimit", -1}, {"timeLimit", 6}});
    } else if (type == LevelTypes::BREAK) {
        // The goal is the number of layers under one green. The move clears a single layer, so 1
        // is met and 2 leaves one behind.
        level.jelly = {"", std::to_string(goal)};
    } else if (type == LevelTypes::DROP_DOWN) {
        level.spawners = {"", "", "", "x"};
        // One ingredient is on the board, so a goal of 2 cannot be met by the move.
        level.keys["ingredients"] = {goal};
    } else if (type == LevelTypes::ORDER) {
        level.keys["itemsToOrder"] = {{{"amount", 3 * goal}, {"itemType", OrderItemTypes::SIMPLE_GREEN}}};
    }
    // Comes last, so that a test's own keys replace the defaults above.
    level.keys.update(keys);
    return level;
}

// Goals for levelOf: the one move reaches the first and falls short of the second, whatever the
// type.
constexpr int MET = 1;
constexpr int MISSED = 2;
const Json PLAIN = Json::object();
// Above the 10060 points that the best of these moves earns, so the first star stays out of reach.
const Json HIGH_BAR = {{"scoreNeeded", {50000, 60000, 70000}}};

// Puts a bomb at (3, 0), clear of the line of greens. With the setting of 2 it goes off in the
// turn of the first move, so the move limit decides whether moves run out along with it.
LevelPicture withBomb(LevelPicture level) {
    level.board[0] += "##T";
    level.keys["timeBombExplosionTurns"] = 2;
    return level;
}

// Leaves no possible move after the first. A limit of 2 keeps one move in hand, so the level ends
// because the board is stuck and not because the moves are used up; -1 stays unlimited.
LevelPicture dead(LevelPicture level) {
    level.spareMove = false;
    level.keys["moveLimit"] = level.keys["moveLimit"] == -1 ? -1 : 2;
    return level;
}

TEST_F(Endings, EachTypeEndsWithItsResultAndIsReportedOnce) {
    using L = LevelTypes;
    using R = GameResult;
    struct Case {
        std::string name;
        LevelPicture level;
        int result;
        int stars;
    };
    // The score levels. The move earns 60, so a first threshold of 60 is just met and one of 61 is
    // missed by a point. A bomb spoils the result but not the stars, which follow the score alone.
    std::vector<Case> cases = {
        {"exactly the first threshold", levelOf(L::SCORE_MOVES, MET, PLAIN), R::LEVEL_COMPLETE, 1},
        {"one point short", levelOf(L::SCORE_MOVES, MET, {{"scoreNeeded", {61, 70, 80}}}), R::OUT_OF_MOVES, 0},
        {"time up with the score", levelOf(L::SCORE_TIME, MET, PLAIN), R::LEVEL_COMPLETE, 1},
        {"time up without it", levelOf(L::SCORE_TIME, MET, HIGH_BAR), R::OUT_OF_TIME, 0},
        {"a bomb against the clock", withBomb(levelOf(L::SCORE_TIME, MET, PLAIN)), R::BOMB_EXPLOSED, 1},
        {"a bomb on the last move", withBomb(levelOf(L::SCORE_MOVES, MET, PLAIN)), R::OUT_OF_MOVES_AND_BOMB_EXPLOSED,
         1},
        {"a bomb before it", withBomb(levelOf(L::SCORE_MOVES, MET, {{"moveLimit", 2}})), R::BOMB_EXPLOSED, 1},
    };
    for (const int type : {L::SCORE_TIME, L::SCORE_MOVES}) {
        cases.push_back({"a dead board with the score", dead(levelOf(type, MET, PLAIN)), R::LEVEL_COMPLETE, 1});
        cases.push_back({"a dead board without it", dead(levelOf(type, MET, HIGH_BAR)), R::NO_AVAILABLE_MOVES, 0});
    }
    // The stars each type earns by its one move; they stand even when the level is lost, unless
    // the bar is too high.
    for (const auto& [type, stars] : {std::pair{L::DROP_DOWN, 3}, {L::BREAK, 2}, {L::ORDER, 1}}) {
        cases.insert(
            cases.end(),
            {
                {"the goal on the last move", levelOf(type, MET, PLAIN), R::LEVEL_COMPLETE, stars},
                {"the goal without the score", levelOf(type, MET, HIGH_BAR), R::NOT_ENOUGH_SCORE, 0},
                {"the goal missed", levelOf(type, MISSED, PLAIN), R::OUT_OF_MOVES, stars},
                {"the goal without a move limit", levelOf(type, MET, {{"moveLimit", -1}}), R::LEVEL_COMPLETE, stars},
                {"a last bomb beats the goal", withBomb(levelOf(type, MET, PLAIN)), R::OUT_OF_MOVES_AND_BOMB_EXPLOSED,
                 stars},
                {"an early bomb", withBomb(levelOf(type, MET, {{"moveLimit", 2}})), R::BOMB_EXPLOSED, stars},
                {"the goal on a dead board", dead(levelOf(type, MET, PLAIN)), R::LEVEL_COMPLETE, std::max(stars, 2)},
                {"a dead board short of it", dead(levelOf(type, MISSED, PLAIN)), R::NO_AVAILABLE_MOVES, stars},
            });
    }

    for (const Case& each : cases) {
        SCOPED_TRACE(each.name + ", type " + each.level.keys["type"].dump());
        start(each.level);
        play({1, 3}, {0, 3});
        seeEndingThrough();
        // Comparing the whole list also catches a second report of the same ending.
        EXPECT_EQ(results(), Results{each.result});
        EXPECT_EQ(progress().stars(), each.stars);
        EXPECT_EQ(topMenu(), each.result == R::LEVEL_COMPLETE ? MenuType::LEVEL_COMPLETED_MENU : MenuType::LOOSE_MENU);
        EXPECT_FALSE(takesInput());
    }
}

TEST_F(Endings, MovesLeftBecomeScoreOnceAndTheMapFollows) {
    start(levelOf(LevelTypes::BREAK, MET, {{"moveLimit", 6}}));
    play({1, 3}, {0, 3});
    const int earned = score();
    seeEndingThrough();
    // Five of the six moves are left, worth 3000 each. With the 2080 from the line and the jelly
    // that makes 17080, above the third threshold. The report and the counter on screen have to
    // agree, so the bonus must not be added twice.
    EXPECT_EQ(session->endReports().at(0)["score"], earned + 15000);
    EXPECT_EQ(hud().animateScore(), earned + 15000);
    EXPECT_EQ(hud().stars(), 3);

    // Done before the press, because the press leaves the level for the map.
    referee.reset();
    press("LevelCompletedMenu/NextButton");
    EXPECT_TRUE(robot().waitUntil([] { return Scenes::activeName() == "Map"; }));
}

TEST_F(Endings, ALossWithinAFifthOfTheTargetIsAlmostAWin) {
    // The move earns 60. For 75 the gap is 15, exactly a fifth; for 76 it is 16, just over a
    // fifth.
    for (const auto& [target, almost] : {std::pair{75, true}, {76, false}}) {
        start(levelOf(LevelTypes::SCORE_MOVES, MET, {{"scoreNeeded", {target, 100, 200}}}));
        play({1, 3}, {0, 3});
        seeEndingThrough();
        EXPECT_EQ(session->endReports().at(0)["almost"], almost) << target;
    }
}

/// A window that can come up over a running level, and how the player or the game takes it away.
struct Cover {
    std::string name;
    std::function<void(Robot&)> open, close;
    /// Opened from the HUD, which takes no press while a turn runs.
    bool fromTheHud = false;
};

// Gives a step that taps the named buttons in turn. The list is copied into the function, since it
// is called long after the argument is gone.
std::function<void(Robot&)> pressing(std::vector<std::string> buttons) {
    return [buttons](Robot& robot) {
        for (const std::string& button : buttons)
            EXPECT_TRUE(robot.tap(button)) << button;
    };
}

const std::vector<Cover>& everyCover() {
    // Static because one function makes the advert and another destroys it, and neither captures
    // anything. It holds one advert at a time, so a cover must be closed before it is opened
    // again.
    static Ref<SceneObject> advert;
    static const std::vector<Cover> covers = {
        {"the settings panel", pressing({"SettingsButton"}), pressing({"SettingsButton"}), true},
        {"the quit dialog", pressing({"SettingsButton", "ExitButton"}), pressing({"ContinueButton"}), true},
        {"the booster store", pressing({"Booster_TOKEN_REMOVER"}), pressing({"PurchasePackMenu/CloseButton"}), true},
        {"the back key's question", [](Robot& robot) { robot.hitKey(Key::Back); }, pressing({"DialogNo"})},
        {"an error", [](Robot&) { Match3Core::Network::ErrorManager::ShowError("lost", unowned([] {})); },
         pressing({"ErrorMenu/CloseButton"})},
        {"the wait for a slow answer",
         [](Robot&) {
             manager<MenuManager>().AddMenu(MenuType::LONG_RESPONSE_ALERT, ShowPriority::Low, {}, {}, {}, true);
         },
         [](Robot&) { found(manager<MenuManager>().GetMenu(MenuType::LONG_RESPONSE_ALERT)).StartCloseAnimation(); }},
        {"an advert", [](Robot&) { advert = makeAdvertCard(30); }, [](Robot&) { advert->destroy(); }},
    };
    return covers;
}

TEST_F(Endings, TheClockStandsWhileAWindowCoversTheLevel) {
    for (const Cover& each : everyCover()) {
        SCOPED_TRACE(each.name);
        // With no boosters owned, the booster button opens the store, which is one of the covers.
        // The high bar makes the ending OUT_OF_TIME, and so plainly the clock's doing.
        startWithBoosters(levelOf(LevelTypes::SCORE_TIME, MET, HIGH_BAR), {}, 0);
        each.open(robot());
        const int timeLeft = progress().currentTime;
        // Longer than the whole limit of 6 seconds: a clock that went on under the window would
        // have ended the level by now.
        robot().wait(8);
        EXPECT_EQ(progress().currentTime, timeLeft);
        EXPECT_EQ(results(), Results{});

        each.close(robot());
        // The clock has to pick up again by itself before the ending is awaited, or the level
        // would hang once the window is gone.
        EXPECT_TRUE(robot().waitUntil([&] { return progress().currentTime < timeLeft; }));
        seeEndingThrough();
        EXPECT_EQ(results(), Results{GameResult::OUT_OF_TIME});
    }
}

TEST_F(Endings, ATurnUnderAWindowWaitsAndTheLevelEndsOnlyOnceItCloses) {
    // The one move wins the level; the window comes up while its line is still going.
    for (const Cover& each : everyCover()) {
        if (each.fromTheHud)
            continue;
        SCOPED_TRACE(each.name);
        start(levelOf(LevelTypes::SCORE_MOVES, MET, PLAIN));
        // Swiped without waiting, so that the window opens while the turn is still running.
        swipe({1, 3}, {0, 3});
        each.open(robot());
        robot().wait(8);
        EXPECT_EQ(results(), Results{});
        // After 8 seconds the turn must be neither finished nor given up; the win is reported only
        // once the window has closed.
        EXPECT_TRUE(level().turnRunning());

        each.close(robot());
        seeEndingThrough();
        EXPECT_EQ(results(), Results{GameResult::LEVEL_COMPLETE});
    }
}

TEST_F(Endings, QuittingAfterAnyPauseUnderTheDialogIsReportedAsAQuit) {
    // The longer pause exceeds the 6 seconds of the level. The clock must not run out under the
    // dialog and turn the quit into a loss.
    for (const float hesitation : {0.f, 8.f}) {
        start(levelOf(LevelTypes::SCORE_TIME, MET, HIGH_BAR));
        press("SettingsButton");
        press("ExitButton");
        robot().wait(hesitation);
        press("QuitButton");
        seeEndingThrough();
        EXPECT_EQ(results(), Results{GameResult::QUIT});
    }
}

TEST_F(Endings, ASwapInFlightWhenTheTimeRunsOutDoesNotEndTheLevelAgain) {
    // A first threshold of 0 makes the level a win even without the swap. The bomb would go off in
    // the swap's turn, so a level that ended a second time would show BOMB_EXPLOSED as well.
    start(withBomb(levelOf(LevelTypes::SCORE_TIME, MET, {{"scoreNeeded", {0, 100, 200}}})));
    ASSERT_TRUE(robot().waitUntil([this] { return progress().currentTime == 1; }));
    // Leaves about 0.2 seconds on the clock, less than the swap needs, so that time runs out while
    // the pieces are still moving.
    robot().wait(0.8f);
    swipe({1, 3}, {0, 3});
    seeEndingThrough();
    EXPECT_EQ(movesMade(), 1);
    EXPECT_EQ(results(), Results{GameResult::LEVEL_COMPLETE});
    EXPECT_FALSE(takesInput());
}

TEST_F(Endings, TimeThatRunsOutInMidTurnWaitsForTheTurnsScore) {
    // The second line falls into place only after the first has gone.
    start(
        {.board = {"B", "B", "G", "G", ".G", "B"},
         .keys = {
             {"type", LevelTypes::SCORE_TIME}, {"moveLimit", -1}, {"timeLimit", 3}, {"scoreNeeded", {180, 500, 900}}}});
    ASSERT_TRUE(robot().waitUntil([this] { return progress().currentTime == 1; }));
    robot().wait(0.5f);
    swipe({1, 4}, {0, 4});
    ASSERT_TRUE(robot().waitUntil([this] { return progress().currentTime == 0; }));
    // Only the first line has been counted when the clock reaches 0. The win needs 180, so it
    // depends on the 120 or more that the second line still brings.
    EXPECT_EQ(score(), 60);
    seeEndingThrough();
    EXPECT_EQ(results(), Results{GameResult::LEVEL_COMPLETE});
}

TEST_F(Endings, TimeGainedInTheTurnInWhichTheClockRanOutPlaysOn) {
    // The second line, which holds the extra time, falls into place only after the clock has reached 0.
    start(
        {.board = {"B", "B", "G", "G", ".G", "E"},
         .colours = {"", "", "", "", "", "B"},
         .keys = {
             {"type", LevelTypes::SCORE_TIME}, {"moveLimit", -1}, {"timeLimit", 3}, {"scoreNeeded", {900, 950, 990}}}});
    ASSERT_TRUE(robot().waitUntil([this] { return progress().currentTime == 1; }));
    robot().wait(0.5f);
    swipe({1, 4}, {0, 4});
    ASSERT_TRUE(robot().waitUntil([this] { return progress().currentTime == 0; }));
    finishTurn();
    // The time gained has lifted the clock above 0 before the turn ended, so the level must go on
    // with no result reported, input open and the clock running.
    const int timeLeft = progress().currentTime;
    EXPECT_GT(timeLeft, 0);
    EXPECT_EQ(results(), Results{});
    EXPECT_TRUE(takesInput());
    EXPECT_TRUE(robot().waitUntil([&] { return progress().currentTime < timeLeft; }));

    playSpareMove();
    EXPECT_EQ(movesMade(), 2);
}

TEST_F(Endings, BuyingPlayOnResumesTheLevel) {
    // Enough moves that the bomb, and not the move limit, ends the level; the offer then has to be
    // about the bomb.
    const Json movesToSpare = {{"moveLimit", 9}, {"scoreNeeded", {50000, 60000, 70000}}};
    const struct {
        LevelPicture level;
        std::function<bool()> gotWhatWasBought;
    } cases[] = {
        {levelOf(LevelTypes::SCORE_MOVES, MET, HIGH_BAR), [this] { return hud().currentMovesCount() == 5; }},
        {levelOf(LevelTypes::DROP_DOWN, MISSED, PLAIN), [this] { return hud().currentMovesCount() == 5; }},
        {levelOf(LevelTypes::SCORE_TIME, MET, HIGH_BAR),
         [this] { return progress().currentTime > 10 && progress().currentTime < 15; }},
        {withBomb(levelOf(LevelTypes::SCORE_MOVES, MET, movesToSpare)),
         [this] { return found(dynamic_cast<ColoredTimeBomb*>(token(3, 0))).explosionTurns() == 5; }},
    };
    // Each offer is tried with and without booster buttons on the screen, as the level has to
    // resume in both.
    for (const bool hasButtons : {false, true}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(each.level.keys.dump() + (hasButtons ? " with booster buttons" : ""));
            if (hasButtons)
                startWithBoosters(each.level);
            else
                start(each.level);
            const int gold = manager<UserDataManager>().balance();
            play({1, 3}, {0, 3});
            press("LevelLoseMenu/BuyButton");
            robot().wait(3);
            EXPECT_LT(manager<UserDataManager>().balance(), gold);
            EXPECT_TRUE(each.gotWhatWasBought());
            // A loss that has been bought off must leave no report behind, or the real ending
            // would be the second one.
            EXPECT_EQ(results(), Results{});
            EXPECT_TRUE(Robot::findTappable("SettingsButton"));

            playSpareMove();
            EXPECT_EQ(movesMade(), 2);
        }
    }
}

TEST_F(Endings, TheEndStatisticsCountOffersTakenAndBoostersUsed) {
    startWithBoosters(levelOf(LevelTypes::ORDER, MISSED, PLAIN));
    // Three of the six ordered are served and the only move is used, so the first offer comes up.
    play({1, 3}, {0, 3});
    for (int offers = 0; offers < 2; ++offers) {
        press("LevelLoseMenu/BuyButton");
        robot().wait(2);
        // Loses the level again without playing out the five moves just bought, which brings up
        // the next offer. The last one is passed over by seeEndingThrough.
        robot().hitKey(Key::L);
    }
    seeEndingThrough();

    const std::vector<Json> records = statistics("end_game");
    ASSERT_EQ(records.size(), 1u);
    // Two offers of five moves each make the 10. They are also listed as boosters used, with the
    // count as a string.
    EXPECT_EQ(records[0]["pay_steps"], 2);
    EXPECT_EQ(records[0]["step_time_after"], 10);
    EXPECT_EQ(records[0]["use_boosters"], Json::parse(R"([{"type": "EXTRA_MOVES5", "count": "2"}])"));
    EXPECT_EQ(records[0]["elements"], Json::parse(R"([{"itemType": 6, "amount": 3}])"));
    EXPECT_FALSE(records[0].contains("result"));
}

TEST_F(Endings, WithoutAPackToOfferTheLossIsReportedAtOnce) {
    start(levelOf(LevelTypes::SCORE_MOVES, MET, HIGH_BAR));
    Json packs = ServerContent::initial("purchases");
    // Without its result a pack cannot be offered, so the loss has nothing to wait for.
    for (Json& pack : packs)
        pack.erase("result");
    manager<NetworkManager>().UpdateVirtualServerData({{"purchases", packs}});
    play({1, 3}, {0, 3});
    // Checked right after the move, without seeEndingThrough: the report must not hang on an
    // answer to an offer.
    EXPECT_EQ(topMenu(), MenuType::LOOSE_MENU);
    EXPECT_EQ(results(), Results{GameResult::OUT_OF_MOVES});
    EXPECT_EQ(statistics("end_game").size(), 1u);
}

TEST_F(Endings, TheWinKeyOnAScoreLevelIsNoEnding) {
    start(levelOf(LevelTypes::SCORE_MOVES, MET, PLAIN));
    robot().hitKey(Key::W);
    waitForMenu(MenuType::LEVEL_WIN_MENU);
    waitForMenu("");
    // The win menu has come and gone, yet the level is still open and its one move can be played
    // to the real ending.
    EXPECT_EQ(results(), Results{});
    play({1, 3}, {0, 3});
    seeEndingThrough();
    EXPECT_EQ(results(), Results{GameResult::LEVEL_COMPLETE});
}

TEST_F(Endings, ARejectedDescriptionOpensTheErrorAndNoScene) {
    launch(levelOf(LevelTypes::SCORE_MOVES, MET, PLAIN));
    // Two thresholds instead of three make the description invalid. The level is launched but not
    // opened beforehand, so the scene must still be the Preloader afterwards.
    Json broken = levelOf(LevelTypes::SCORE_MOVES, MET, {{"version", 2}, {"scoreNeeded", {1, 2}}}).description();
    manager<NetworkManager>().UpdateVirtualServerData({{"levels", Json::array({broken})}});
    manager<LevelManager>().StartGame(0);
    robot().wait(3);
    EXPECT_EQ(topMenu(), MenuType::ERROR_MENU);
    EXPECT_EQ(Scenes::activeName(), "Preloader");
}

TEST_F(Endings, AReportThatFailsCanBeRetriedOrLeftForTheMap) {
    for (const bool retry : {true, false}) {
        start(levelOf(LevelTypes::SCORE_MOVES, MET, PLAIN));
        // The connection is cut before the move, so it is the report of the win that fails, and it
        // is restored before the choice so that a retry can succeed.
        Register::useVirtualServer = false; // the built-in server knows no such request
        play({1, 3}, {0, 3});
        waitForMenu(MenuType::ERROR_MENU);
        Register::useVirtualServer = true;
        referee.reset();
        press(retry ? "ErrorMenu/RetryButton" : "ErrorMenu/CloseButton");
        // A retry that works leads on to the completed menu, which has to be left by its button;
        // closing the error goes straight to the map.
        if (retry) {
            press("LevelCompletedMenu/NextButton");
        }
        EXPECT_TRUE(robot().waitUntil([] { return Scenes::activeName() == "Map"; })) << retry;
    }
}

} // namespace
