/*
 * Sets up small boards drawn as text, plays a swap and compares the remaining pieces, the jelly
 * and the points with what the remover S should have done. A remover that goes off fires three
 * shots; merged with a special candy, it turns its targets into such candies instead. start() lays
 * out the board, so it comes before a case takes pointers to pieces. play() runs the turn to its
 * end, while swipe() leaves it under way for a look at the middle.
 */
#include "pieces/PiecesTest.h"
#include "pieces/tokens/BlockerRemoverToken.h"
#include "shell/EventManager.h"
#include "support/Found.h"

using BlockerRemoverTest = PiecesTest;

TEST_F(BlockerRemoverTest, ShootsAtPiecesOnJellyThenBareJellyThenBlockers) {
    start({.board = {"SRGR", "", "Y#_#X#G"}, .jelly = {"", "", "1 2"}});
    // The swap makes the line S R R, so the remover fires. Its three shots take the Y on jelly,
    // one of the two layers of the bare jelly, and the X; the G, with neither jelly nor blocker,
    // stays.
    play({3, 0}, {2, 0});
    EXPECT_EQ(pieces(), (Picture{"___G", "", "_#_#_#G"}));
    EXPECT_EQ(jelly().back(), "..1....");
    // Points is a list: round brackets give copies, here two scores of 1020, while Points{60} is a
    // single score of 60.
    EXPECT_EQ(scored[CombinationTypes::CLEAR_SINGLE_REMOVED], Points(2, 1020));
    EXPECT_EQ(movesMade(), 1);
}

TEST_F(BlockerRemoverTest, AShotAtAnIngredientScoresNothing) {
    start({.board = {"SRGR", "", "i#X#X"}, .jelly = {"", "", "1"}});
    play({3, 0}, {2, 0});
    EXPECT_EQ(pieces().back(), "i#_#_");
    EXPECT_EQ(scored[CombinationTypes::DROP_DOWN_REMOVED], Points{});
}

TEST_F(BlockerRemoverTest, AMergedRemoverConvertsItsTargets) {
    const struct {
        const char* pair;
        int made;
    } cases[] = {
        {"S-", TokenTypes::STRIPED_CANDY}, {"FS", TokenTypes::FOILED_CANDY}, {"S@", TokenTypes::BLOCKER_REMOVER}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pair);
        start({.board = {each.pair, "", "Y", "", "##G", "#####XXXX", "###Y#XXXX"},
               .jelly = {"", "", "2", "", "  2", "", "   2"}});
        std::vector<int> added;
        board().onTokenAdded.add(Owner::none(), [&added](BasicToken* piece) { added.push_back(piece->tokenType()); });
        // Its pool may set the remover up anew at any time after its announcement.
        EventManager::BlockerRemoverActivated.add(Owner::none(), [](BasicToken* remover) {
            // With the field cleared here, the shots must still know which merge they came from:
            // the new pieces have to be of the case's kind all the same.
            static_cast<BlockerRemoverToken*>(remover)->mergeType = MergeTypes::NONE;
        });
        swipe({0, 0}, {1, 0});

        ASSERT_TRUE(robot().waitUntil([&added] { return added.size() >= 3; }, 5));
        EXPECT_EQ(std::count(added.begin(), added.end(), each.made), std::ssize(added));
        finishTurn();
        EXPECT_EQ(count(each.made), 0);
        EXPECT_EQ(movesMade(), 1);
        EXPECT_TRUE(board().awaitsMove());
    }
}

TEST_F(BlockerRemoverTest, TheGunsLeaveAlsoWhenSomeHadNoTarget) {
    start({.board = {"SRGR"}, .spareMove = false});
    swipe({3, 0}, {2, 0});
    // The guns must be seen first, or the wait for their absence would be met before they had
    // appeared. After the match the G alone is left of the drawn row, too few targets for three
    // shots.
    ASSERT_TRUE(robot().waitUntil([] { return SceneObject::find("TommyGuns"); }, 3));
    EXPECT_TRUE(robot().waitUntil([] { return !SceneObject::find("TommyGuns"); }, 5));
}

TEST_F(BlockerRemoverTest, AMergeScoresTheRemoverAndWhatItsNewPiecesDo) {
    // The remover's 60 and three pieces on jelly at 1020 each, 3120 in all. With S- the total is
    // 3120 + 60 = 3180, with SF 3120 + 3240 = 6360 and with S@ 3120 + 480 = 3600.
    constexpr int removerAndJelly = 60 + 3 * 1020;
    const std::pair<const char*, int> cases[] = {
        {"S-", 60},              // the second of the three sweeps its row
        {"SF", 3 * 2 * 540},     // each blasts twice
        {"S@", 3 * 60 + 5 * 60}, // three new removers shoot at all that is left
    };
    for (const auto& [pair, points] : cases) {
        start({.board = {pair, "", "Y", "", "##G#Y", "", "###B"}, .jelly = {"", "", "1", "", "  1", "", "   1"}});
        play({0, 0}, {1, 0});
        EXPECT_EQ(score(), removerAndJelly + points) << pair;
    }
}

TEST_F(BlockerRemoverTest, AVolleyScoresEachPieceOnce) {
    const struct {
        const char* name;
        LevelPicture level;
        // Kinds that are not listed go unchecked, and an empty list demands that the kind scored
        // nothing.
        std::map<int, Points> scores;
    } cases[] = {
        {"the striped target sweeps the other two before their shots",
         {.board = {"SRGR", "", "YB-"}, .jelly = {"", "", "111"}},
         {{CombinationTypes::SINGLE, Points(4, 60)}, {CombinationTypes::CLEAR_SINGLE_REMOVED, Points(3, 1020)}}},
        {"blockers score themselves, and a layer that is left scores once",
         {.board = {"SRGR", "", "X#C#2"}},
         {{CombinationTypes::IMMOVABLE_BLOCKER_REMOVED, Points{20}},
          {CombinationTypes::GROWING_IMMOVABLE_BLOCKER_REMOVED, Points{20}},
          {CombinationTypes::MULTI_IMMOVABLE_BLOCKER_REMOVED, Points{20}}}},
        {"a cage that a shot takes off is worth nothing; only the remover in the match scores alone",
         {.board = {"SRGR", "", "YGB"}, .covers = {"", "", "xxx"}},
         {{CombinationTypes::SINGLE, Points{60}}, {CombinationTypes::TOKEN_BLOCKER_REMOVED, Points{}}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each start must empty the records: the third case expects one SINGLE score of 60,
        // although the first leaves four.
        start(each.level);
        play({3, 0}, {2, 0});
        for (const auto& [kind, points] : each.scores)
            EXPECT_EQ(scored[kind], points) << "kind " << kind;
    }
}

TEST_F(BlockerRemoverTest, ARemoverHitTwiceInOneWaveShootsOneVolley) {
    // The striped candy sweeps the remover, and the match that both are in removes it again.
    start({.board = {"-SGR", "", "####___", "####___"}, .jelly = {"", "", "    111", "    111"}});
    int announced = 0;
    EventManager::BlockerRemoverActivated.add(Owner::none(), [&announced](BasicToken*) { ++announced; });
    play({3, 0}, {2, 0});
    EXPECT_EQ(announced, 1);
    const Picture left = jelly();
    // Six cells of jelly and one volley of three shots leave 3; a second volley would leave 0.
    EXPECT_EQ(std::count(left[2].begin(), left[2].end(), '1') + std::count(left[3].begin(), left[3].end(), '1'), 3);
}

TEST_F(BlockerRemoverTest, ARemoverScoresItsOwnHitOnce) {
    const struct {
        const char* name;
        LevelPicture level;
        Point from;
        Point to;
        Points points;
    } cases[] = {
        {"swept by a striped candy", {.board = {"-RGRS"}}, {3, 0}, {2, 0}, {60}},
        {"a colour bomb's victim keeps the bomb's ten times", {.board = {"@R", "S"}}, {0, 0}, {1, 0}, {600}},
        {"caged, it only loses its cage", {.board = {"-RGRS"}, .covers = {"    x"}}, {3, 0}, {2, 0}, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        start(each.level);
        Points points;
        // The listener gets the running total, so the difference from the call before is the worth
        // of this combination. That is why before is also updated when the combination is not the
        // remover's: otherwise the points of others would be added to the next one found.
        level().scoreManager->onScore.add(Owner::none(), [&points, before = score()](int total, auto* cause) mutable {
            if (cause->tokens.size() == 1 && cause->tokens.front()->tokenType() == TokenTypes::BLOCKER_REMOVER)
                points.push_back(total - before);
            before = total;
        });
        play(each.from, each.to);
        EXPECT_EQ(points, each.points);
    }
}

TEST_F(BlockerRemoverTest, ARemoverOnJellyHasTheJellyBonusThatACandyWouldHave) {
    // P, a red candy and then a remover, is removed on the jelly. Its points are those of every combination that holds
    // it, so the remover's own hit is among them and the jelly's own 1020 is not.
    const struct {
        const char* name;
        LevelPicture level;
        Point from;
        Point to;
        // Expected points when P is a candy. In the match, 60 for the line and 1000 for the jelly
        // make 1060, and a remover's own hit adds 60, which gives 1120. A single colour bomb pays
        // ten times 1060.
        int candy;
        int remover;
    } cases[] = {
        {"a colour bomb's victim", {.board = {"@R", "", "P"}, .jelly = {"", "", "1"}}, {0, 0}, {1, 0}, 10600, 10600},
        {"a victim of two colour bombs",
         {.board = {"@@", "", "P"}, .jelly = {"", "", "1"}},
         {0, 0},
         {1, 0},
         1060,
         1060},
        {"a foiled candy's victim", {.board = {"PGY##", "GFRGR", "YGY##"}, .jelly = {"1"}}, {4, 1}, {3, 1}, 1000, 1060},
        {"swept by a striped candy, which gives no one a bonus",
         {.board = {"-RGRP"}, .jelly = {"    1"}},
         {3, 0},
         {2, 0},
         60,
         60},
        {"in the match, which the jelly under each piece raises",
         {.board = {"RRY", "GYP"}, .jelly = {"  1"}},
         {2, 1},
         {2, 0},
         1060,
         1120},
        {"shot by a gun, which gives no one a bonus",
         {.board = {"SRGR", "", "P"}, .jelly = {"", "", "1"}},
         {3, 0},
         {2, 0},
         60,
         60},
    };
    for (const auto& each : cases) {
        for (const char piece : {'R', 'S'}) {
            SCOPED_TRACE(fmt::format("{}, {}", each.name, piece == 'R' ? "candy" : "remover"));
            LevelPicture drawn = each.level;
            Point place;
            for (int y = 0; y < std::ssize(drawn.board); ++y)
                if (const auto x = drawn.board[y].find('P'); x != std::string::npos) {
                    place = {static_cast<int>(x), y};
                    drawn.board[y][x] = piece;
                }
            start(drawn);
            // Taken after start() and before the swap, since it identifies the piece wherever it
            // moves.
            const BasicToken* onJelly = token(place.x, place.y);
            int points = 0;
            level().scoreManager->onScore.add(Owner::none(), [&, before = score()](int total, auto* cause) mutable {
                // Any combination that holds the piece counts here, a whole match too, so its
                // points are summed and not listed.
                if (std::count(cause->tokens.begin(), cause->tokens.end(), onJelly) > 0)
                    points += total - before;
                before = total;
            });
            play(each.from, each.to);
            EXPECT_EQ(points, piece == 'R' ? each.candy : each.remover);
        }
    }
}

TEST_F(BlockerRemoverTest, TheTurnEndsOnlyWhenItsLastShotHasLanded) {
    // The shots go right to left. The striped candy's line is empty, and the ingredients refuse their shots, so the
    // candy, shot first, is the last to report.
    start({.board = {"SRGR|", "#####", "i#i##"}, .jelly = {"    1", "", "1 1"}});
    const BasicToken& striped = found(token(4, 0));
    play({3, 0}, {2, 0});
    // play() returns when the turn is over. The candy's removal must have begun by then, or the
    // turn ended before the last shot had landed.
    EXPECT_TRUE(striped.removeAnimation);
    EXPECT_EQ(movesMade(), 1);
}
