#include "board/moves/MovesFinder.h"
#include "level/progress/LevelProgressManager.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace {

using Moves = LevelTest;

std::string describe(const Move& move) {
    std::string text;
    for (const TileData& tile : move)
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", tile.tileX, tile.tileY);
    return text;
}

TEST_F(Moves, EachIsListedOnceWithItsMoverFirst) {
    const struct {
        const char* name;
        Picture board, covers;
        std::vector<std::string> moves;
    } cases[] = {
        {"into a gap", {"R.R", ".R."}, {}, {"11 00 20"}},
        {"on to either end", {"R.RR.R"}, {}, {"50 20 30", "00 20 30"}},
        {"a column", {"G.", ".G", ".G"}, {}, {"00 11 12"}},
        {"a larger move swallows a smaller", {"RR.R", "..R."}, {}, {"21 00 10 30"}},
        {"two special pieces", {"-F"}, {}, {"10 00"}},
        {"a blocker remover with stripes or a blast", {"S|", "##", "FS"}, {}, {"10 00", "12 02"}},
        {"but not with another one, nor with a candy", {"SS", "#Y"}, {}, {}},
        {"a colour bomb with candies only", {"i@L", "#R#"}, {}, {"11 10"}},
        {"a covered piece does not move", {"R.R", ".R."}, {"", ".x"}, {}},
        {"nor is one moved aside", {"R.R", ".R."}, {".m"}, {}},
    };
    for (const auto& each : cases) {
        launch({.board = each.board, .covers = each.covers, .spareMove = false});
        openLevel();
        board().FindPossibleMoves();
        std::vector<std::string> found;
        for (const Move& move : board().movesFinder->moves())
            found.push_back(describe(move));
        EXPECT_EQ(found, each.moves) << each.name;
    }
}

TEST_F(Moves, AMoveOfAWantedShapeComesWithItsSwap) {
    start({.board = {"RR.R", "####", "G|.G", "####", "YY.Y"},
           .colours = {"", "", ".G"},
           .jelly = {"...1", "", "", "", "1"}});
    MovesFinder& finder = *board().movesFinder;
    EXPECT_EQ(describe(finder.GetMovesContein(3, {TokenTypes::STRIPED_CANDY}, false).value()), "12 32 02");
    EXPECT_FALSE(finder.GetMovesContein(4, {}, false));

    const Move onJelly = finder.GetMovesContein(3, {}, true).value();
    EXPECT_EQ(describe(finder.GetSwapedPairFromMoveSet(onJelly, 3)), "34 24") << "the red piece would leave its jelly";

    start({.board = {"|R.|", "##R#"}});
    EXPECT_EQ(describe(board().movesFinder->GetMovesContein(4, {TokenTypes::STRIPED_CANDY}, false).value()),
              "00 21 10 30")
        << "one striped candy was asked for, and the rest keep their order";
}

TEST_F(Moves, AHintGlowsAfterFourSeconds) {
    start({.board = {"RR.R"}, .spareMove = false});
    robot().wait(3.9f);
    EXPECT_THAT(board().currentIlluminatedTokens(), testing::IsEmpty());
    robot().wait(0.2f);
    EXPECT_THAT(board().currentIlluminatedTokens(), testing::ElementsAre(token(3, 0), token(0, 0), token(1, 0)));
}

TEST_F(Moves, AColourBombIsHintedWithItsCommonestNeighbour) {
    start({.board = {"GG#G@R", "####L#", "LLLLL#"}, .spareMove = false});
    board().ShowMoveHint();
    EXPECT_THAT(board().currentIlluminatedTokens(), testing::ElementsAre(token(4, 0), token(3, 0)));
}

TEST_F(Moves, ABlockerRemoverBesideAStripedCandyIsPlayedAndHinted) {
    start({.board = {"S-"}, .spareMove = false});
    EXPECT_FALSE(progress().hasEnded());
    EXPECT_TRUE(board().awaitsMove());
    board().ShowMoveHint();
    EXPECT_THAT(board().currentIlluminatedTokens(), testing::ElementsAre(token(1, 0), token(0, 0)));
}

TEST_F(Moves, ADeadBoardIsReshuffledAroundItsFixedPieces) {
    launch({.board = {".....", ".....", "..L..", "....F", "....."}, .covers = {"x"}, .spareMove = false});
    openLevel();
    const TokenList before = board().GetAllTokens();
    TokenList mixed;
    board().onMixed.add(Owner::none(), [&] { mixed = board().GetAllTokens(); });
    board().onMixed.reattach(&level(), &LevelState::CheckCombinationsAfterDrop);
    ASSERT_TRUE(robot().waitUntil([&] { return !mixed.empty(); }));

    EXPECT_NE(mixed, before);
    EXPECT_THAT(mixed, testing::UnorderedElementsAreArray(before));
    for (const int fixed : {0, 12, 19})
        EXPECT_EQ(mixed[fixed], before[fixed]);
    finishTurn();
    EXPECT_TRUE(board().awaitsMove());
    EXPECT_EQ(movesMade(), 0);
}

TEST_F(Moves, ABoardThatNoReshuffleHelpsEndsTheLevelUnchanged) {
    // The second looks promising, but its third red piece is one that a reshuffle leaves where it is.
    for (const Picture& dead : {Picture{"RYG"}, Picture{"RRYYGG#F", "########", "B#B"}}) {
        start({.board = dead, .spareMove = false});
        EXPECT_TRUE(progress().hasEnded());
        EXPECT_EQ(progress().gameOverReason, GameResult::NO_AVAILABLE_MOVES);
        EXPECT_EQ(pieces(), dead);
    }
}

} // namespace
