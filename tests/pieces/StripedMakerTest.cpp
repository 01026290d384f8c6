/*
 * Swaps a striped maker, drawn as W, with different partners and checks which cells it converts,
 * in which order and at what cost in moves. The walking cases use columnsConverted(), which
 * listens to the pieces added to the board while the swap is played out. The others check the
 * cases in which it must not convert: a match made by the other piece, and a free switch.
 */
#include "pieces/PiecesTest.h"
#include "shell/EventManager.h"
#include "support/Found.h"

class StripedMakerTest : public PiecesTest {
protected:
    /// Plays the swap, and answers the columns of the pieces made, in order.
    std::vector<int> columnsConverted(Point from, Point to, int type = TokenTypes::STRIPED_CANDY) {
        std::vector<int> columns;
        // Attached before the swap, since the pieces are made while play() runs. A piece that is
        // already activated when it is added is left out.
        board().onTokenAdded.add(Owner::none(), [&columns, type](BasicToken* piece) {
            if (piece->tokenType() == type && !piece->activated()) {
                columns.push_back(piece->tileX);
            }
        });
        play(from, to);
        return columns;
    }
};

TEST_F(StripedMakerTest, ReachesAsFarAsItsPartnerLetsIt) {
    const struct {
        const char* name;
        const char* row;
        int from;
        int to;
        std::vector<int> columns;
    } cases[] = {
        // The maker's own cell is empty and is skipped, since nothing refills here.
        {"a candy: three steps", "WG......", 0, 1, {2, 3, 4}},
        {"moved onto by a candy, to the left", ".....GW", 5, 6, {4, 3, 2}},
        {"a blocker costs a step", "WG.X....", 0, 1, {2, 4}},
        {"a striped candy: three more from behind", ".W|.....", 1, 2, {3, 4, 5, 0}},
        {"a colour bomb, which takes the orange: the whole line, then up to its own cell",
         "..W@.....",
         2,
         3,
         {5, 6, 8, 0}},
        {"the edge ends the walk", "......WG.", 6, 7, {8}},
        {"the last walk ends where its wheel has got to, short of the maker's cell", "RGYRGYW@B", 6, 7, {0, 1, 2}},
    };
    // The maker changes places first and walks on from its new cell: dragged from 0 to 1, it
    // converts 2, 3 and 4. With an X in column 3 that step is spent without a candy, which leaves
    // 2 and 4.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        start({.board = {each.row}});
        EXPECT_EQ(columnsConverted({each.from, 0}, {each.to, 0}), each.columns);
        EXPECT_EQ(movesMade(), 1);
        // The candies made must also have gone by the end of the same turn.
        EXPECT_EQ(count(TokenTypes::STRIPED_CANDY), 0);
    }
}

TEST_F(StripedMakerTest, HasFadedAwayBeforeItGoes) {
    // Nothing refills its cell, so the activation pass comes soon after its leap.
    start({.board = {"WG......"}});
    // Taken before the swipe, because the maker leaves this cell. The test uses swipe() and not
    // play(), so that it can watch the fade as it happens.
    const BasicToken& maker = found(token(0, 0));
    swipe({0, 0}, {1, 0});
    // Starts fully visible, so a maker that vanishes before its fade has been seen fails the test.
    float lastSeen = 1;
    ASSERT_TRUE(robot().waitUntil(
        [&] {
            // The alpha is recorded only while the object is active, so the value kept is the last
            // one before it went.
            if (!maker.object().activeSelf())
                return true;
            lastSeen = maker.alpha();
            return false;
        },
        10));
    EXPECT_LT(lastSeen, 0.01f);
}

TEST_F(StripedMakerTest, AFoiledPartnerMakesFoiledCandies) {
    start({.board = {"WF..."}});
    EXPECT_EQ(columnsConverted({0, 0}, {1, 0}, TokenTypes::FOILED_CANDY), (std::vector{2, 3, 4}));
}

TEST_F(StripedMakerTest, TwoMakersCountOneMoveAndClearBothWays) {
    start({.board = {"..WW.."}});
    // Six empty cells show that both sides of the pair were cleared, and the two makers with them.
    play({2, 0}, {3, 0});
    EXPECT_EQ(movesMade(), 1);
    EXPECT_EQ(pieces(), Picture{"______"});
}

TEST_F(StripedMakerTest, OnlyMovesWhenTheOtherPieceMakesAMatch) {
    start({.board = {"RRWR"}});
    // The swap gives RRRW. The reds match and go, while the maker stays in column 3 and converts
    // nothing, though the move is counted.
    play({3, 0}, {2, 0});
    EXPECT_EQ(pieces(), Picture{"___W"});
    EXPECT_EQ(movesMade(), 1);
}

TEST_F(StripedMakerTest, ForgetsThePartnerOfAFreeSwitch) {
    start({.board = {"WY"}});
    EventManager::FreeSwitch(true);
    play({0, 0}, {1, 0});
    EXPECT_EQ(pieces().front(), "YW");

    const BasicToken* partner = token(0, 0);
    // The maker now stands in column 1. Removing it must not set off a walk with the Y that it was
    // switched with, so that same piece has to be in column 0 still.
    EventManager::RemoveToken({token(1, 0)});
    robot().wait(0.5f);
    EXPECT_EQ(token(0, 0), partner);
    finishTurn();
    EXPECT_EQ(movesMade(), 0);
}

TEST_F(StripedMakerTest, DoesNotMatchAsTheColourOfThePieceThatItReplaced) {
    start({.board = {"R_"}});
    // Red is passed in on purpose; the maker must come out without a colour all the same.
    EXPECT_EQ(found(board().AddToken(TokenTypes::STRIPED_MAKER, 1, 0, TokensColors::RED)).color(), TokensColors::NONE);
}
