/*
 * Lets computer players loose on levels while a referee watches for broken rules, and tests the
 * players and the referee themselves. The random runs take generated levels by number and expect
 * no problem. The greedy player is shown small drawn boards on which one row is the right answer.
 * The referee gets boards that are corrupted or stuck on purpose, and has to name what is wrong
 * with them.
 */
#include "autoplay/MixedLevel.h"
#include "dev/autoplay/Play.h"
#include "level/progress/LevelProgressManager.h"
#include "platform/core/Log.h"
#include "support/Found.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using namespace Autoplay;

// Includes both ends: 3 and 6 give 3, 4, 5, 6.
std::vector<int> numbersFrom(int first, int last) {
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

void expectNoProblemOn(const std::vector<int>& numbers) {
    // These levels break the rules of level design on purpose.
    Log::setLevel(Log::Level::Error);
    const auto orderAt = [&](std::size_t index) {
        // The number picks the level and is the seed as well, so a reported number is enough to
        // replay the game.
        return PlayOrder{mixedLevel(numbers[index]), static_cast<std::uint64_t>(numbers[index]), Policy::Random};
    };
    // Their holes may trap an ingredient, which is a fault of the level and is reported after any of the game's.
    playAll(numbers.size(), orderAt, [](const Json& result) {
        EXPECT_TRUE(result["problem"].is_null() ||
                    result["problem"].get<std::string>().starts_with("an ingredient stood"))
            << result;
    });
    Log::setLevel(Log::Level::Warning);
}

/// MIXED_LEVELS=1-5000 makes this the long run.
TEST(RandomPlay, MixedLevelsShowNoProblem) {
    int first = 1;
    int last = 20;
    if (const char* range = std::getenv("MIXED_LEVELS")) {
        // Both parts of the range must be there; a lone number fails the test and isn't taken for
        // a range of one.
        ASSERT_EQ(std::sscanf(range, "%d-%d", &first, &last), 2);
    }
    expectNoProblemOn(numbersFrom(first, last));
}

TEST(RandomPlay, LevelsThatOnceFoundAFaultStayMended) {
    expectNoProblemOn({
        98, // an idle spawn cell hurried the striped makers on, and the turn never ended
        99, // an idle spawner behind a portal left the cells above the portal's exit open
    });
}

TEST(RandomPlay, ASeedReplaysExactly) {
    const auto outcome = [](std::uint64_t seed) { return play({mixedLevel(6), seed, Policy::Random}).toJson(); };
    // Compares the complete results, so anything that differs between two equal runs shows up
    // here, and not only the score.
    EXPECT_EQ(outcome(3), outcome(3));
    EXPECT_NE(outcome(3)["score"], outcome(4)["score"]);
}

TEST(RandomPlay, ALevelFromOutsideTheCampaignIsReportedByItsOwnId) {
    Json level = mixedLevel(6);
    level["lid"] = 1000;
    EXPECT_EQ(play({level, 3, Policy::Random}).lid, 1000);
}

using GreedyPlayer = LevelTest;

TEST_F(GreedyPlayer, ChoosesTheMoveThatServesTheLevel) {
    // Left to itself it would take the lowest line.
    const Picture lines{"RR.R", "####", "GG.G", "####", "YY.Y"};
    // Each board offers several lines, and `row` is the one that the goal should make the player
    // prefer. In the first case the R of the second row can move up into the gap, which makes RRRR
    // in place of three. In `lines` rows 0, 2 and 4 are equally good by themselves, so the jelly
    // or the order has to decide.
    const struct {
        const char* name;
        LevelPicture level;
        int row;
    } cases[] = {
        {"a special piece", {.board = {"RR.R", "..R.", "####", "GG.G"}}, 0},
        {"jelly", {.board = lines, .jelly = {"", "", "1"}, .keys = {{"type", LevelTypes::BREAK}}}, 2},
        {"an order",
         {.board = lines,
          .keys = {{"type", LevelTypes::ORDER}, {"itemsToOrder", Json::array({{{"itemType", 1}, {"amount", 9}}})}}},
         0},
        {"an ingredient",
         {.board = {"i###", "RR.R", "####", "GG.G"},
          .spawners = {"", "x"},
          .keys = {{"type", LevelTypes::DROP_DOWN}, {"ingredients", {1}}}},
         1},
        {"a bomb about to go off",
         {.board = {"RT.R", "####", "GG.G", "..G."}, .keys = {{"timeBombExplosionTurns", 3}}},
         0},
    };
    for (const auto& each : cases) {
        start(each.level);
        // Checks only the row that the swap starts from, as that already tells the lines apart.
        EXPECT_EQ(found(Player(Policy::Greedy, 1).chooseSwap(level())).from.y, each.row) << each.name;
    }
}

TEST_F(GreedyPlayer, TakesAsLongOverAMoveAsRandomSwapsDoAgainstTheClock) {
    // Random swaps made the moment the board settled won timed levels on speed alone.
    for (const int type : {LevelTypes::SCORE_TIME, LevelTypes::SCORE_MOVES}) {
        start({.board = {"RR.R", "..R."}, .keys = {{"type", type}, {"timeLimit", 60}}});
        const float thinking = Player(Policy::Greedy, 1).thinkingTime(level());
        EXPECT_EQ(Player(Policy::Random, 1).thinkingTime(level()), thinking) << type;
        // Compares two truths, so a level with a clock must cost thinking time and one without
        // must cost none.
        EXPECT_EQ(thinking > 0, type == LevelTypes::SCORE_TIME) << type;
    }
}

using Refereeing = LevelTest;

TEST_F(Refereeing, ACorruptedBoardIsReported) {
    const struct {
        const char* problem;
        std::function<void()> corrupt;
    } cases[] = {
        {"could still move", [this] { board().RemoveTokenInTile(0, 1, true), board().AnimateTokensDrop({}); }},
        {"a line", [this] { found(token(2, 0)).setColor(TokensColors::RED), level().onTurn(); }},
        {"says that it is in", [this] { found(token(0, 0)).tileX = 5, level().onTurn(); }},
        {"still visible", [this] { board().RemoveTokenInTile(0, 0), level().onTurn(), robot().wait(3.1f); }},
        {"counted twice", [this] { level().onMoveMade(), level().onMoveMade(); }},
    };
    for (const auto& each : cases) {
        start({.board = {"RR.", "..."}});
        each.corrupt();
        // Without a report the text is empty and contains none of the phrases, so silence fails
        // too.
        EXPECT_THAT(referee->problem().value_or(""), testing::HasSubstr(each.problem));
        // Drops the referee that has seen a problem, so the next case doesn't start with the old
        // report.
        referee.reset();
    }
}

TEST_F(Refereeing, AnIngredientThatTheFallLeftOverNothingIsReportedWhenTheLevelIsLost) {
    const struct {
        const char* what;
        Picture board;
        bool swapsItThere;
        bool reported;
    } cases[] = {
        {"over a gap", {"i..", "#..", "..."}, false, true},
        {"over a blocker, which a match beside it may clear", {"i..", "X..", "..."}, false, false},
        {"over a gap, where the player swapped it", {"RiRR", "#...", "...."}, true, false},
    };
    for (const auto& each : cases) {
        start({.board = each.board,
               .spawners = {"", "", "..x"},
               .keys = {{"type", LevelTypes::DROP_DOWN}, {"ingredients", {1}}}});
        level().onTurn();
        if (each.swapsItThere) {
            // Tells the referee of the swap before it is played, so that the ingredient's new
            // place is put down to the player and not to the fall. The swap turns RiRR into iRRR:
            // the three R match, and the ingredient is left at 0,0 over the gap.
            referee->noteSwap({0, 0}, {1, 0});
            play({0, 0}, {1, 0});
            // Without this the case could pass for the wrong reason, with the ingredient somewhere
            // else.
            ASSERT_EQ(found(token(0, 0)).tokenType(), TokenTypes::DROP_DOWN_TARGET) << each.what;
        }
        // No real moves are made, so the turn count is raised by hand before each `onTurn`, until
        // the ingredient has stood still for as many turns as the referee requires.
        for (int move = 0; move < Referee::TRAPPED_MOVES; ++move)
            ++progress().realTurnCount, level().onTurn();
        // Asked for explicitly, as the level isn't really lost here.
        referee->checkIngredientsLeft();
        // Expects silence as strictly as a report: the two cases that aren't to be reported fail
        // if this problem turns up.
        EXPECT_EQ(referee->problem().value_or("").starts_with("an ingredient stood at 0,0"), each.reported)
            << each.what << ": " << referee->problem().value_or("");
        referee.reset();
    }
}

} // namespace
