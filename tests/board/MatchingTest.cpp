/*
 * Sets up small drawn boards and checks which pieces a match, a ring or a sweep takes, and what
 * stays behind. The shape cases go through a whole played swap, with handlers on the board and the
 * score manager recording the first result. The others drive the matcher, the remover or the
 * board's queries directly. Boards are drawn as rows of characters, and cells are given as column,
 * then row.
 */
#include "board/matching/ColorMatcher.h"
#include "board/matching/TokenRemover.h"
#include "board/model/PlayFieldCodes.h"
#include "level/progress/ScoreManager.h"

#include "support/Found.h"
#include "support/LevelTest.h"

namespace {

using Matching = LevelTest;

TEST_F(Matching, EachShapeLeavesItsSpecialPieceInItsCell) {
    using namespace PlayFieldCodes;
    // The defaults mean that no piece was added, so the plain three, whose expectation is left
    // empty, also checks that a match of three leaves nothing behind.
    struct Left {
        int code = NO_TOKEN;
        Point cell{};
    };
    const struct {
        const char* name;
        Picture board;
        Point from, to;
        Left left;
        int type;
        std::size_t pieces;
    } cases[] = {
        {"three", {"RR.R"}, {3, 0}, {2, 0}, {}, CombinationTypes::TRIPLE, 3},
        {"four in a row", {"..R.", "RR.R"}, {2, 0}, {2, 1}, {STRIPED_VERTICAL, {2, 1}}, CombinationTypes::QUAD, 4},
        {"four in a column, by the other piece",
         {"R.", ".R", "R.", "R."},
         {0, 1},
         {1, 1},
         {STRIPED_HORIZONTAL, {0, 1}},
         CombinationTypes::QUAD,
         4},
        {"an L", {"R..", "R..", ".RR", "R.."}, {0, 3}, {0, 2}, {FOILED, {0, 2}}, CombinationTypes::QUINT, 5},
        {"four across three",
         {".R..", ".R..", "R.RR", ".R.."},
         {1, 3},
         {1, 2},
         {FOILED, {1, 2}},
         CombinationTypes::HEX,
         6},
        {"five", {"..R..", "RR.RR"}, {2, 0}, {2, 1}, {COLOR_BOMB, {2, 1}}, CombinationTypes::QUINT, 5},
        {"five across three",
         {"..R..", "RR.RR", "..R..", "..R.."},
         {2, 0},
         {2, 1},
         {COLOR_BOMB, {2, 1}},
         CombinationTypes::SEPT,
         7},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        start({.board = each.board});
        Left left;
        // Only the first combination scored is kept, because a later match in the same turn would
        // otherwise overwrite the one that the swap made.
        std::optional<CombinationData> first;
        board().onTokenAdded.add(Owner::none(), [&](BasicToken* added) {
            if (left.code == NO_TOKEN)
                left = {TileData::CreateFromToken(added).token(), added->cell()};
        });
        level().scoreManager->onScore.add(Owner::none(), [&](int, const CombinationData* scored) {
            if (!first)
                first = *scored;
        });
        play(each.from, each.to);

        EXPECT_EQ(left.code, each.left.code);
        EXPECT_EQ(left.cell, each.left.cell);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->type, each.type);
        EXPECT_EQ(first->tokens.size(), each.pieces);
    }
}

// Four lines of three make up the ring and share its corners, so adding up their lengths would
// give 12 where 8 pieces exist. The foiled piece is coloured green and would complete the bottom
// row, but once activated it no longer joins a line, which leaves one combination.
TEST_F(Matching, ARingCountsEachPieceOnceAndAnArmedPieceBreaksALine) {
    launch({.board = {"RRR", "R.R", "RRR", "###", "GFG"}, .colours = {"", "", "", "", ".G"}});
    openLevel();
    found(token(1, 4)).setActivated(true);
    ColorMatcher matcher;
    matcher.init(board());
    matcher.CheckCombinations();
    ASSERT_EQ(matcher.combinations.size(), 1u);
    EXPECT_EQ(matcher.combinations[0].tokens.size(), 8u);
}

TEST_F(Matching, ARemoverStaggersItsPiecesAndReportsOnceForCallsThatJoin) {
    start({.board = {"R.iGY"}});
    const auto remover = std::make_shared<TokenRemover>();
    int reports = 0;
    remover->onTokensRemoved.add(Owner::none(), [&] { ++reports; });

    const RemoveTokensParams staggered{.delay = 1, .delayIncrement = 0.25f};
    // A null entry, a repeated piece and the ingredient take no slot, so R gets 1 and G 1.25. The
    // second call goes on from there instead of starting at 1 again, which gives Y 1 + 2 * 0.25 =
    // 1.5.
    remover->RemoveTokens({token(0, 0), nullptr, token(0, 0), token(2, 0), token(3, 0)}, staggered);
    remover->RemoveTokens({token(4, 0)}, staggered);
    std::vector<float> delays;
    for (const CombinationData& combination : remover->combinations)
        delays.push_back(combination.delay);
    EXPECT_EQ(delays, (std::vector{1.f, 1.25f, 1.5f})) << "the ingredient refuses, and takes no slot";
    EXPECT_FALSE(remover->tokensRemoved());

    robot().wait(3);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(remover->RemoveColumn(board(), 1, 0)) << "a sweep spares its own cell";
    EXPECT_TRUE(remover->tokensRemoved());
}

TEST_F(Matching, ASweepTakesJellyOnlyWhereNothingShieldsIt) {
    start({.board = {"_Xi.L."}, .jelly = {"111111"}});
    // The sweep starts from column 3. Jelly goes only from column 0, which holds no piece; the
    // cells where X and L were removed keep theirs, as do the ingredient's cell and the starting
    // cell.
    std::make_shared<TokenRemover>()->RemoveRow(board(), 3, 0);
    EXPECT_EQ(pieces(), Picture{"__i._."});
    EXPECT_EQ(jelly(), Picture{".11111"});
}

using Queries = LevelTest;

TEST_F(Queries, YellowIsFoundOnASmallPalette) {
    start({.board = {"YYRYY"}, .keys = {{"numberOfColours", 4}}});
    EXPECT_EQ(board().FindColor(ColorSearchTypes::MOST_OFTEN), TokensColors::YELLOW);
}

TEST_F(Queries, ShotsGoForJellyThenBareJellyThenObstacles) {
    start({.board = {"X._R."}, .jelly = {"..11"}});
    // The order matters here: first the red piece that lies on jelly, then the jelly in the empty
    // cell, then the obstacle.
    const TokenList expected{token(3, 0), board().GetTokensToClear()[0], token(0, 0)};
    EXPECT_EQ(board().GetJellyToRemove(3), expected);
    EXPECT_EQ(board().GetJellyToRemove(99).size(), 9u);
    // A quarter circle of radius 2 has at most 3 * 3 cells, so 21 around the corner cell means
    // that cells off the board are counted too. Callers have to check the bounds themselves.
    EXPECT_EQ(PlayField::GetTilesInsideCircle(0, 0, 2).size(), 21u);
}

} // namespace
