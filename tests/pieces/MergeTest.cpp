/*
 * Swaps pieces that merge and checks what the merge clears, what it scores and that it counts as
 * one move. The expected picture of a check() case may be reached before the turn is over: the big
 * bomb still shows its FF there with 2 * 1200, while a whole turn scores 1200 four times. Other
 * tests look into the middle of a merge, at its ribbons, at the two gliding pieces and at the
 * pool, which must not hand out a piece that the merge still needs.
 */
#include "pieces/PiecesTest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "shell/views/SortingLayer.h"
#include "support/Found.h"

using MergeTest = TurnTableTest;

TEST_F(MergeTest, EachKindClearsItsCellsForOneMove) {
    // The cross clears a row of five and a column of three, seven cells in all; without the merged
    // pair that is 5 * 60 = 300. The plain colour bomb takes the three R's at ten times 60 each,
    // 1800.
    check({
        {"cross", {{".....", ".-|..", "....."}}, {1, 1}, {2, 1}, {".._..", "_____", ".._.."}, 5 * 60},
        {"big cross",
         {{".......", ".......", "..-F...", ".......", "......."}},
         {2, 2},
         {3, 2},
         {"..___..", "_______", "_______", "_______", "..___.."},
         18 * 300},
        {"big cross beside a licorice, which stops its row",
         {{".......", ".......", "..-FL..", ".......", "......."}},
         {2, 2},
         {3, 2},
         {"..___..", "_______", "_____..", "_______", "..___.."},
         17 * 300},
        {"big bomb",
         {{"........", "........", "...FF...", "........", "........"}},
         {3, 2},
         {4, 2},
         {"..____..", ".______.", ".__FF__.", ".______.", "..____.."},
         2 * 1200},
        {"colour bomb", {{"@R.R.G.R"}}, {0, 0}, {1, 0}, {"__._.G._"}, 3 * 600},
        // The line goes first, and its candies score as the bomb's victims do: the partner among them, once.
        {"colour bomb with a line", {{"R@RR.G.R"}}, {0, 0}, {1, 0}, {"____.G._"}, 4 * 600},
        {"colour bomb with a line and no other piece of its colour",
         {{"R@RR", "GYBG"}},
         {0, 0},
         {1, 0},
         {"____", "GYBG"},
         3 * 600},
        {"multi stripes", {{"@-", "", "R.G", "", "G.R"}}, {0, 0}, {1, 0}, {"__", "", "_.G", "", "___"}, 4 * 60},
        {"multi bomb", {{"F@GRGG.R"}}, {0, 0}, {1, 0}, {"__G_GG._"}, 2 * 600},
    });
}

TEST_F(MergeTest, TwoColourBombsHitEveryPieceOnce) {
    start({.board = {"@@.R2iG", "", "RRGR"}, .covers = {"", "", "xxxx"}});
    swipe({0, 0}, {1, 0});
    // The ingredient stays, the 2 loses a single layer and the covered row keeps its pieces,
    // although two bombs fire.
    EXPECT_TRUE(reaches({"____1i_", "", "RRGR"}));
    EXPECT_EQ(scored[CombinationTypes::SINGLE], Points(7, 60));
    finishTurn();
    EXPECT_EQ(movesMade(), 1);
    EXPECT_TRUE(board().awaitsMove());
}

TEST_F(MergeTest, BigBombsAndTheMultiBombFireAgain) {
    start({.board = {"..FF..G"}});
    play({2, 0}, {3, 0});
    EXPECT_EQ(scored[CombinationTypes::SUPER_FOILED], Points(4, 1200));

    start({.board = {"F@G.G.G.G"}});
    play({0, 0}, {1, 0});
    // F is red and no other red is drawn, so the G's must have gone in the second firing, which
    // takes another colour.
    EXPECT_EQ(pieces(), Picture{"___._._._"});
}

TEST_F(MergeTest, AMergeWithNothingToRemoveCompletesOnce) {
    for (const char* pair : {"--", "-F", "FF", "@R", "@-", "-@", "@F"}) {
        SCOPED_TRACE(pair);
        start({.board = {pair, "", "", "", "", "####G#G#G"}});
        int turns = 0;
        level().onTurn.add(Owner::none(), [&turns] { ++turns; });
        swipe({0, 0}, {1, 0});
        // A fixed wait rather than finishTurn(), so that a second completion would still be
        // counted.
        robot().wait(6);
        EXPECT_EQ(turns, 1);
        EXPECT_EQ(pieces().front(), "__");
    }
}

TEST_F(MergeTest, TheColourBombStaysUntilItsStripedCandiesHaveFired) {
    start({.board = {"-@.R.R"}});
    const BasicToken& bomb = found(token(1, 0));
    swipe({0, 0}, {1, 0});
    robot().wait(2.5f);
    EXPECT_TRUE(bomb.object().activeSelf());
    finishTurn();
    EXPECT_FALSE(bomb.object().activeSelf());
}

TEST_F(MergeTest, AMergedPieceIsNotReusedBeforeTheMergeIsScored) {
    start({.board = {"...", "-F.", "...", "#._"}});
    const BasicToken* striped = &found(token(0, 1));
    swipe({0, 1}, {1, 1});
    // Switched off does not yet mean free: the merge holds the piece until it is scored, so the
    // pool must give out another. After the turn the same pointer comes back.
    ASSERT_TRUE(robot().waitUntil([striped] { return !striped->object().activeSelf(); }, 2));
    BasicToken* other = board().AddToken(TokenTypes::STRIPED_CANDY, 8, 0, TokensColors::GREEN);
    EXPECT_NE(other, striped);
    finishTurn();
    EXPECT_EQ(board().AddToken(TokenTypes::STRIPED_CANDY, 7, 0, TokensColors::GREEN), striped);
}

TEST_F(MergeTest, ABigCrossSendsTwoPairsOfRibbonsFromItsCell) {
    // On the top row, where a pair for the row above would fly outside the board.
    start({.board = {".-F.", "....", "...."}});
    const Vec3 cell = board().TileToGlobal(2, 0);
    const auto ribbons = [] {
        std::vector<const SceneObject*> found;
        for (const auto& root : World::current().roots)
            if (root->name == "StripesTape")
                found.push_back(root.get());
        return found;
    };
    swipe({1, 0}, {2, 0});
    ASSERT_TRUE(robot().waitUntil([&ribbons] { return !ribbons().empty(); }, 3));
    // All four must be there in the step in which the first is seen, also on the top row, which
    // has no row above it.
    EXPECT_EQ(ribbons().size(), 4u);
    for (const SceneObject* ribbon : ribbons()) {
        EXPECT_NEAR(ribbon->position().x, cell.x, 1e-4f);
        EXPECT_NEAR(ribbon->position().y, cell.y, 1e-4f);
    }
    finishTurn();
}

TEST_F(MergeTest, ItsTwoPiecesGlideTogetherAsTheyLie) {
    // Neither swells nor rises over the board as it starts: only the swap of a match does.
    start({.board = {".-|.", "....", "...."}});
    const BasicToken* pair[] = {&found(token(1, 0)), &found(token(2, 0))};
    // Once they have landed from their appearance.
    const auto lie = [&pair] {
        return std::ranges::all_of(
            pair, [](const BasicToken* piece) { return piece->mainRenderer->sortingLayer == SortingLayer::Pieces; });
    };
    ASSERT_TRUE(robot().waitUntil(lie, 3));
    swipe({1, 0}, {2, 0});
    // Both begin at the resting scale, so swelling or shrinking seen in any step moves one of them
    // away from 1.
    float largest = 1;
    float smallest = 1;
    bool raised = false;
    const bool met = robot().waitUntil(
        [&] {
            for (const BasicToken* piece : pair) {
                // When one of the pair is switched off, they have met, and the sampling ends.
                if (!piece->object().activeSelf())
                    return true;
                const float scale = piece->mainRenderer->object().parent()->localScale.x;
                largest = std::max(largest, scale);
                smallest = std::min(smallest, scale);
                raised |= piece->mainRenderer->sortingLayer != SortingLayer::Pieces;
            }
            return false;
        },
        2);
    ASSERT_TRUE(met);
    EXPECT_EQ(largest, 1);
    EXPECT_EQ(smallest, 1);
    EXPECT_FALSE(raised);
    finishTurn();
}
