/*
 * Plays turns on drawn boards and checks how special candies fire, score and leave the board, and
 * what the turn waits for. check() runs a table of one-move cases, each with a picture, a swap,
 * the expected picture and the score. Where a stage in the middle matters, a test uses swipe() and
 * reaches() and then finishTurn(). Pieces are reused after they die, so a pointer taken before the
 * move can still be compared or read later.
 */
#include "level/data/LevelTypes.h"
#include "pieces/PiecesTest.h"
#include "pieces/tokens/ColoredTimeBomb.h"
#include "platform/motion/Animator.h"
#include "support/Found.h"

#include <numeric>

using CandyTest = TurnTableTest;

TEST_F(CandyTest, ABadSwapReturnsAndCostsNoMove) {
    start({.board = {"RGY"}});
    const Vec3 home = found(token(0, 0)).position();
    swipe({0, 0}, {1, 0});
    // The piece must first be seen on its way, or a swap that was ignored would pass as well.
    EXPECT_TRUE(robot().waitUntil([&] { return found(token(0, 0)).position().x > home.x + 0.2f; }, 1));
    finishTurn();

    EXPECT_EQ(pieces(), Picture{"RGY"});
    EXPECT_TRUE(math::equal(found(token(0, 0)).position(), home));
    EXPECT_EQ(movesMade(), 0);
    EXPECT_TRUE(board().awaitsMove());
}

TEST_F(CandyTest, SpecialCandiesFire) {
    // In the first case the swap gives the line - R R, and the sweep ends with the L. Seven cells
    // go, the candy itself and six victims, so 6 * 60 for them and 60 for the line make 420.
    check({
        {"a sweep stops at licorice", {{"..L.-RGR."}}, {7, 0}, {6, 0}, {".._______"}, 6 * 60 + 60},
        {"a vertical candy sweeps its column",
         {{".#", "|RGR", ".#", "Y#"}},
         {3, 1},
         {2, 1},
         {"_#", "___G", "_#", "_#"},
         3 * 60 + 60},
        {"a covered striped candy only loses its cover",
         {.board = {".-RGR."}, .covers = {" x"}},
         {4, 0},
         {3, 0},
         {".-__G."},
         60},
        {"a colour bomb that is hit takes the most frequent colour",
         {{"|RYR", "@###", "#G#G", "#XGG"}},
         {3, 0},
         {2, 0},
         {"___Y", "_###", "#_#_", "#___"},
         4 * 600 + 20 + 60 + 60}, // the victims, a blocker beside one, the line and the bomb, which scores itself once
    });
}

TEST_F(CandyTest, ASpecialPieceThatASweepSetsOffScoresItselfOnce) {
    for (const char piece : {'@', 'W'}) {
        SCOPED_TRACE(piece);
        start({.board = {fmt::format("-RGR{}", piece), "", "G.G.G.G"}});
        const BasicToken* hit = token(4, 0);
        Points points;
        level().scoreManager->onScore.add(Owner::none(), [&, before = score()](int total, auto* cause) mutable {
            if (cause->tokens.size() == 1 && cause->tokens.front() == hit)
                points.push_back(total - before);
            before = total;
        });
        play({3, 0}, {2, 0});
        // The list must hold exactly one entry, so a second score for the same piece would show.
        EXPECT_EQ(points, Points{60});
    }
}

TEST_F(CandyTest, ALineOfCoveredStripedCandiesIsUncoveredAndThenFires) {
    // No swap is made, as the line is there from the start. The first match takes off the covers,
    // the next one fires the candies, and their sweep takes the Y along.
    start({.board = {"---Y"}, .covers = {"xxx"}});
    EXPECT_EQ(pieces(), Picture{"____"});
}

TEST_F(CandyTest, AFoiledCandyBlastsTwice) {
    start({.board = {"YGY##", "GFRGR", "YGY##", "B#B##", "G#G##"}});
    swipe({4, 1}, {3, 1});
    EXPECT_TRUE(reaches({"___##", "_F__G", "___##", "B#B##", "G#G##"}));
    finishTurn();

    // The first blast takes the 3 by 3 cells around (1, 1). The candy then drops one cell, stopped
    // by the # below, and the second blast around (1, 2) reaches the B's but not the last row.
    EXPECT_EQ(pieces(), (Picture{"___##", "____G", "___##", "_#_##", "G#G##"}));
    EXPECT_EQ(scored[CombinationTypes::FOILED_PRIMARY], Points{540});
    EXPECT_EQ(scored[CombinationTypes::FOILED_SECONDARY], Points{540});
}

TEST_F(CandyTest, AFoiledCandysBlastScoresEachVictimsJellyOnce) {
    // Three of the victims stand on jelly; the third red of the line goes in the blast too.
    start({.board = {"YGY##", "GFRGR", "YGY##", "B#B##", "G#G##"}, .jelly = {"1 1", "", "1"}});
    play({4, 1}, {3, 1});
    EXPECT_EQ(scored[CombinationTypes::FOILED_PRIMARY], Points{540});
    const Points& victims = scored[CombinationTypes::REMOVED_BY_FOILED];
    EXPECT_EQ(std::count(victims.begin(), victims.end(), 1000), 3);
    EXPECT_EQ(std::accumulate(victims.begin(), victims.end(), 0), 3000);
}

TEST_F(CandyTest, AFoiledCandyOnTheCornerOfAnLLeavesOneArmedCandy) {
    start({.board = {"#R##", "#R##", "FGRR"}});
    swipe({0, 2}, {1, 2});
    ASSERT_TRUE(reaches({"#_##", "#_##", "_F__"}));
    EXPECT_EQ(std::count_if(board().tokens().begin(), board().tokens().end(),
                            [](const BasicToken* each) { return each->activated(); }),
              1);
    finishTurn();
    EXPECT_EQ(scored[CombinationTypes::FOILED_SECONDARY].size(), 1u);
}

TEST_F(CandyTest, TheTurnWaitsForWhatAGlidingFoiledCandyHasSetOff) {
    start({.board = {"@FRGR", "###R#", "", "G#G#G"}});
    const BasicToken& bomb = found(token(0, 0));
    bool bombWasFiring = false;
    // The |= remembers the bomb being active at any drop, so a single drop that ends while it
    // still fires is enough to fail.
    board().onTokenDropAnimationComplete.add(Owner::none(), [&] { bombWasFiring |= bomb.object().activeSelf(); });
    play({3, 1}, {3, 0});
    EXPECT_EQ(pieces().back(), "_#_#_");
    EXPECT_FALSE(bombWasFiring);
}

TEST_F(CandyTest, AReusedPieceForgetsItsLastUse) {
    start({.board = {"T_"}, .keys = {{"timeBombExplosionTurns", 3}}});
    auto* bomb = &found(dynamic_cast<ColoredTimeBomb*>(token(0, 0)));
    bomb->immuneToRemoval = true;
    // This kill is still pending when the piece is handed out again. Were it not cancelled by
    // then, it would strike during the wait of one second below.
    bomb->KillWithDelay(0.5f);
    board().RemoveTokenInTile(0, 0);
    bomb->Kill();

    ASSERT_EQ(board().AddToken(TokenTypes::TIME_BOMB, 1, 0, TokensColors::GREEN, false, false, {.explosionTurns = 5}),
              bomb);
    EXPECT_EQ(bomb->animators.back()->currentClip(), "");
    bomb->subTimer();
    EXPECT_EQ(bomb->animators.back()->currentClip(), "activate");
    robot().wait(1);
    EXPECT_TRUE(bomb->object().activeSelf());
    EXPECT_TRUE(bomb->Remove({}));
}

TEST_F(CandyTest, AColourBombFiresOnlyOnce) {
    start({.board = {"@YGY"}});
    BasicToken& bomb = found(token(0, 0));
    bomb.setActivated(true);
    EXPECT_TRUE(bomb.HandleTurnComplete());
    EXPECT_FALSE(bomb.activated());
    EXPECT_FALSE(bomb.Remove({}));
    EXPECT_FALSE(bomb.HandleTurnComplete());
}

TEST_F(CandyTest, ATimeBombCountsTheMovesDownAndIsDefusedByAMatch) {
    const LevelPicture picture{.board = {"TRGR", "####", "YYGY"}, .keys = {{"timeBombExplosionTurns", 2}}};
    start(picture);
    // A setting of 2 reads 1 once the level stands, so one move that leaves the bomb out of its
    // match ends the game, as the second half shows.
    EXPECT_EQ(found(dynamic_cast<ColoredTimeBomb*>(token(0, 0))).explosionTurns(), 1);
    play({3, 0}, {2, 0});
    EXPECT_FALSE(progress().hasEnded());
    EXPECT_EQ(score(), 3060);

    start(picture);
    play({3, 2}, {2, 2});
    EXPECT_TRUE(progress().hasEnded());
    EXPECT_EQ(progress().gameOverReason, GameResult::BOMB_EXPLOSED);
}

TEST_F(CandyTest, AnExtraTimeCandyAddsFiveSeconds) {
    start({.board = {"ERGR"}, .keys = {{"type", LevelTypes::SCORE_TIME}, {"timeLimit", 60}, {"moveLimit", 0}}});
    const int before = progress().currentTime;
    play({3, 0}, {2, 0});
    EXPECT_NEAR(progress().currentTime, before + 5, 1);
}

TEST_F(CandyTest, ArmedPiecesFireOneAtATimeAndTheColourBombFirst) {
    start({.board = {"_##_#G#G"}});
    // The foiled candy is added first and stands further left, so neither order nor place explains
    // why the bomb goes first.
    board().AddToken(TokenTypes::FOILED_CANDY, 0, 0, TokensColors::RED, false, true);
    board().AddToken(TokenTypes::COLOR_BOMB, 3, 0, TokensColors::NONE, false, true);
    level().beginSwap();
    board().DropTokens();
    robot().wait(2);
    EXPECT_FALSE(token(3, 0));
    EXPECT_TRUE(token(0, 0));
    finishTurn();
    EXPECT_FALSE(token(0, 0));
}
