/*
 * Checks how a level's starting board is filled: which colours the open cells get, that the result
 * has a move but no ready line, and what happens to unusable cell codes. Levels are opened under
 * different random seeds and compared by their colours in board order.
 */
#include "board/matching/ColorMatcher.h"
#include "support/Found.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace {

class BoardSetUp : public LevelTest {
protected:
    std::vector<int> colors() const {
        std::vector<int> all;
        for (const BasicToken* each : board().GetAllTokens())
            all.push_back(each->color());
        return all;
    }
};

TEST_F(BoardSetUp, ASeededLevelAlwaysOpensAlikeWithAMoveAndNoLine) {
    Json rows;
    for (int y = 0; y < BOARD_SIZE; ++y)
        rows.push_back({y % 4, 0, y % 3, 1});
    // The level's own seeds are one list of four numbers, as many as there are colours, and one
    // such list per board row.
    LevelPicture level{.board = Picture(9, "ooooooooo"), .keys = {{"numberOfColours", 4}, {"s", {{1, 3, 0, 2}, rows}}}};
    const auto open = [&](std::uint64_t seed) {
        launch(level, seed);
        openLevel();
        ColorMatcher matcher;
        matcher.init(board());
        matcher.CheckCombinations();
        EXPECT_FALSE(matcher.haveCombinations);
        EXPECT_GT(board().FindPossibleMoves(), 0);
        return colors();
    };
    // The random seeds differ, so equal boards show that the level's own seeds decide the colours.
    EXPECT_EQ(open(1), open(2));

    level.keys["s"][0] = {1, 3};
    EXPECT_NE(open(1), open(2)) << "seeds that are too short count as absent";
}

// Two pieces of one colour point at the middle cell from each side, so each of the four colours
// would complete a line there.
TEST_F(BoardSetUp, ACellForWhichNoColourFitsStillGetsOneInPlay) {
    launch({.board = {"..B..", "..B..", "RRoYY", "..G..", "..G.."}, .keys = {{"numberOfColours", 4}}});
    openLevel();
    ASSERT_TRUE(token(2, 2));
    EXPECT_THAT((std::array{TokensColors::RED, TokensColors::YELLOW, TokensColors::GREEN, TokensColors::BLUE}),
                testing::Contains(found(token(2, 2)).color()));
}

TEST_F(BoardSetUp, CodesWithoutAMeaningPlaceNothing) {
    LevelPicture level{.board = {"..."}, .jelly = {"2"}};
    Json codes = level.description()["playField"];
    codes[0][1] = 0x50011; // a fifth kind of jelly
    codes[0][2] = 0x101a1; // jelly under a piece that has no pool
    level.keys["playField"] = codes;
    start(level);
    EXPECT_EQ(jelly(), Picture{"2.1"});
    // Two layers in the first cell and one in the last make 3; the unknown code in between adds
    // nothing.
    EXPECT_EQ(board().numClearTargets, 3);
    EXPECT_FALSE(token(2, 0));
}

} // namespace
