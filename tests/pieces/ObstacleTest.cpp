/*
 * Plays short turns on small drawn boards and checks what happens to blockers, covers, jelly,
 * ingredients and chocolate. The table tests go through check(), which compares pieces, score and
 * jelly when the removal has been worked out, before the fall. The other tests call start() and
 * mostly play(), then look at the board that is left. Many boards are drawn so that a different
 * order of steps within the turn would leave a different picture.
 */
#include "level/data/LevelTypes.h"
#include "pieces/PiecesTest.h"
#include "shell/EventManager.h"
#include "support/Found.h"

using ObstacleTest = TurnTableTest;

// Points are column, then row, with row 0 on top. In the layered case the swap brings an R to
// column 0, row 2, which completes a column and a row of three at once. The blocker at column 1,
// row 1 touches two of the matched cells, yet goes from 3 to 2 and not to 1.
TEST_F(ObstacleTest, AMatchHitsWhatIsNextToItAndUnderIt) {
    check({
        {"fixed blocker, chocolate and licorice go, and their jelly stays",
         {.board = {"RRGR", "XCL#"}, .jelly = {"", "111"}},
         {3, 0},
         {2, 0},
         {"___G", "___#"},
         60 + 20 + 20,
         {"....", "111."}},
        {"a layered blocker loses one layer to two neighbours",
         {{"R###", "R3##", "GRRY", "R###"}},
         {0, 3},
         {0, 2},
         {"_###", "_2##", "F__Y", "G###"},
         200},
        {"its last layer scores", {{"RRGR", "1###"}}, {3, 0}, {2, 0}, {"___G", "_###"}, 60 + 20},
        {"jelly loses one layer",
         {.board = {"RRGR"}, .jelly = {"12.1"}},
         {3, 0},
         {2, 0},
         {"___G"},
         2 * 1020 + 2060,
         {".1.1"}},
        {"a cover saves its candy and its jelly",
         {.board = {"RRGR"}, .jelly = {"1"}, .covers = {"x"}},
         {3, 0},
         {2, 0},
         {"R__G"},
         60,
         {"1..."}},
        {"nothing removes an ingredient", {{"i-RGR"}}, {4, 0}, {3, 0}, {"i____"}, 3 * 60 + 60},
    });
}

TEST_F(ObstacleTest, OnlyMarmaladeComesOffByAMatchNextToIt) {
    start({.board = {"RRGR", "YB##"}, .covers = {"", "xm"}});
    // The match clears columns 0 to 2 of the upper row and so touches both covered pieces. The
    // cover x holds, the cover m comes off, and the piece under it survives.
    play({3, 0}, {2, 0});
    EXPECT_TRUE(found(token(0, 1)).blocked());
    EXPECT_FALSE(found(token(1, 1)).blocked());
    EXPECT_EQ(pieces(), (Picture{"___G", "YB##"}));
}

TEST_F(ObstacleTest, AnIngredientLeavesByFallingOrBeingSwappedOntoAnExit) {
    const Json goal = {{"type", LevelTypes::DROP_DOWN}, {"ingredients", {2, 0}}, {"numIngredientsOnScreen", 0}};
    start({.board = {"i###", "RRGR"}, .spawners = {"", "x"}, .keys = goal});
    // The match empties the cell under the ingredient, which then falls onto the exit drawn as x
    // in row 1.
    play({3, 1}, {2, 1});
    EXPECT_EQ(scored[CombinationTypes::DROP_DOWN_REMOVED], Points{10000});

    // A free switch removes nothing, so the board drops the moment that the swap ends.
    start({.board = {"#Y", "iG"}, .spawners = {"", " x"}, .keys = goal});
    EventManager::FreeSwitch(true);
    play({1, 1}, {0, 1});
    EXPECT_EQ(pieces(), (Picture{"#_", "GY"}));
    // The goal asks for two ingredients and one has left, so the count must come to 1. It is
    // waited for, not read at once.
    EXPECT_TRUE(robot().waitUntil([this] { return progress().countDropDownTargetsLeftToRemove() == 1; }, 2));
}

TEST_F(ObstacleTest, AnIngredientThatNoGoalAsksForVanishesAtItsExit) {
    start({.board = {"i###", "RRGR"}, .spawners = {"", "x"}});
    // Looked up before the move, because the ingredient no longer stands at this cell afterwards.
    const BasicToken& ingredient = found(token(0, 0));
    play({3, 1}, {2, 1});
    robot().step(2);
    EXPECT_FALSE(ingredient.object().activeSelf());
}

TEST_F(ObstacleTest, ChocolateGrowsInEachMoveThatDestroysNone) {
    start({.board = {"CC#GCY", "RRGR##", "######", "YYGY##", "######", "GGYG##"}});
    EXPECT_EQ(count(TokenTypes::GROWING_IMMOVABLE_BLOCKER), 3);
    // This match touches the two chocolates above it, so 3 become 1, and the one that is left does
    // not grow in the same move.
    play({3, 1}, {2, 1});
    EXPECT_EQ(count(TokenTypes::GROWING_IMMOVABLE_BLOCKER), 1);
    // No chocolate lies next to this match, so the last one eats a neighbour and 1 becomes 2.
    play({3, 3}, {2, 3});
    EXPECT_EQ(count(TokenTypes::GROWING_IMMOVABLE_BLOCKER), 2);

    EventManager::FreeSwitch(true);
    // This match destroys no chocolate either, but it is made by a free switch, which does not
    // count as a move, so nothing grows.
    play({3, 5}, {2, 5});
    EXPECT_EQ(count(TokenTypes::GROWING_IMMOVABLE_BLOCKER), 2);
}

TEST_F(ObstacleTest, ChocolateChoosesItsMeal) {
    const struct {
        const char* before;
        const char* covers;
        const char* after;
    } cases[] = {
        {"YCT", "", "YCC"},
        {"YC-", "", "CC-"},
        {"LC-", "", "LCC"},
        {"iCY", "  x", "iCY"},
    };
    // The match is played two rows below the chocolate and cannot destroy it. The meal is the bomb
    // rather than the plain Y, and the plain Y rather than the striped candy; the striped candy is
    // eaten when the other side is licorice. Between an ingredient and a covered piece it finds
    // nothing.
    for (const auto& each : cases) {
        start({.board = {each.before, "", "RRGR"}, .covers = {each.covers}});
        play({3, 2}, {2, 2});
        EXPECT_EQ(pieces().front(), each.after);
    }
}

TEST_F(ObstacleTest, ShotsComeBeforeTheChocolateAndTheChocolateBeforeTheBombs) {
    // The shots take the three pieces on jelly and destroy a chocolate, so none grows.
    start({.board = {"SRGR", "####", "C#Y#G", "#####", "CY###"}, .jelly = {"", "", "1 1 1"}});
    // The bottom row is the witness: its chocolate has a Y beside it, and CY would have become CC
    // if chocolate had grown in this turn.
    play({3, 0}, {2, 0});
    EXPECT_EQ(pieces(), (Picture{"___G", "####", "_#_#_", "#####", "CY###"}));

    // The bomb is eaten in the turn in which it would go off.
    start({.board = {"CT", "", "RRGR"}, .keys = {{"timeBombExplosionTurns", 2}}});
    play({3, 2}, {2, 2});
    EXPECT_EQ(pieces().front(), "CC");
    EXPECT_FALSE(progress().hasEnded());
}

TEST_F(ObstacleTest, ALineUncoveredByItsNeighboursGoesInTheNextCascade) {
    // No swap is played. The reds match as the level starts and take the marmalade off the greens,
    // which then form a line of their own.
    start({.board = {"RRR", "GGG"}, .covers = {"", "mmm"}});
    EXPECT_EQ(pieces(), (Picture{"___", "___"}));
    EXPECT_TRUE(board().awaitsMove());
}

TEST_F(ObstacleTest, TilesMoveBeforeTheChocolateGrowsAndTheMoveSearchComesLast) {
    const Json step = {{"t", "m"}, {"v1", -1}};
    const Json tile = {{"x", 2}, {"y", 0}, {"motion", Json::array({step})}};
    // The tile in column 2 moves by -1, so C#Y becomes CY# and the chocolate reaches the Y.
    // Growing first, it would have found the gap beside it.
    start({.board = {"C#Y", "", "RRGR"}, .keys = {{"movingTiles", Json::array({tile})}}});
    play({3, 2}, {2, 2});
    EXPECT_EQ(pieces().front(), "CC#");

    // The chocolate eats a piece of the only move that is left.
    start({.board = {"CYYGY", "", "RRBR"}, .spareMove = false});
    // YYGY holds one possible swap. Eating column 1 leaves CCYGY, which has none; a search made
    // before the growth would still have found the move.
    play({3, 2}, {2, 2});
    EXPECT_EQ(progress().gameOverReason, GameResult::NO_AVAILABLE_MOVES);
}

// After the swap the striped candy stands in line with two reds and sweeps the row. The 2 drops to
// 1 and stays, the 1 at the end goes, and both count as one layer: 60 + 180 + 60 + 40 = 340.
TEST_F(ObstacleTest, AStripeScoresEachBlockerOnce) {
    check({
        {"fixed blockers, chocolate and the layers in a striped candy's row",
         {{"-RGRXC2X1"}},
         {3, 0},
         {2, 0},
         {"______1__"},
         60 + 3 * 60 + 3 * 20 + 2 * 20}, // the match, the candies that it sweeps, the blockers, each layer once
    });
}
