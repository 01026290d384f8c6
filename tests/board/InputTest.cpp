/*
 * Checks how taps, drags, flicks and keys become selections and moves. Most boards hold the row
 * RR.R, where moving the last R one cell to the left makes a match, so an accepted move shows in
 * both the picture and the move count. Input goes through the robot or straight to the engine's
 * pointer queue, and finishTurn lets the board settle before it is compared.
 */
#include "platform/Engine.h"
#include "shell/EventManager.h"
#include "support/Found.h"
#include "support/LevelTest.h"

namespace {

using BoardInput = LevelTest;

TEST_F(BoardInput, TapsSelectAndTwoNeighboursSwap) {
    start({.board = {"RR.R"}});
    tap({0, 0});
    EXPECT_EQ(board().selectedToken(), token(0, 0));
    tap({0, 0});
    EXPECT_FALSE(board().selectedToken());
    tap({0, 0});
    tap({3, 0});
    EXPECT_EQ(board().selectedToken(), token(3, 0)) << "a far piece takes the selection";
    tap({2, 0});
    finishTurn();
    // The three R met in columns 0 to 2 and were cleared, and the piece they passed ended in
    // column 3.
    EXPECT_EQ(pieces(), Picture{"___."});
    EXPECT_EQ(movesMade(), 1);
}

TEST_F(BoardInput, ASelectedPieceHoversUntilItIsLetGo) {
    start({.board = {"RR.R"}});
    tap({0, 0});
    robot().wait(2);
    // The height is what shows the hovering, and it must return to exactly 0.
    EXPECT_GE(found(token(0, 0)).z(), 0.1f);
    tap({0, 0});
    robot().wait(1);
    EXPECT_EQ(found(token(0, 0)).z(), 0);
}

TEST_F(BoardInput, AShortDragIsATapAndCoveredPiecesDoNotReact) {
    start({.board = {"RR.R", "####", "GG.G"}, .covers = {"", "", "...x"}});
    const Vec2 from = session->screenPoint({3, 0});
    const Vec2 cellLeft = session->screenPoint({2, 0}) - from;
    // A third of a cell still counts as a tap, while 0.4 of a cell, further down, is a swipe; the
    // limit lies between them.
    robot().drag(from, from + cellLeft * 0.33f);
    EXPECT_EQ(board().selectedToken(), token(3, 0));

    // Tried from both sides: neither dragging the covered piece nor dragging its neighbour onto it
    // may count as a move.
    play({3, 2}, {2, 2});
    play({2, 2}, {3, 2});
    EXPECT_EQ(movesMade(), 0);

    robot().drag(from, from + cellLeft * 0.4f);
    finishTurn();
    EXPECT_EQ(movesMade(), 1);
}

TEST_F(BoardInput, AFlickSwapsWhereItWasSeenMovingAndALiftAloneMovesNothing) {
    start({.board = {"RR.R"}});
    const Vec2 from = session->screenPoint({3, 0});
    const Vec2 to = session->screenPoint({2, 0});
    // A quick flick moves and lifts within one frame. A lift far from its press with no motion reported before it is
    // neither a swipe nor a tap.
    for (const bool movesFirst : {false, true}) {
        // The press gets a frame of its own; what follows is queued for a single frame. The lift
        // alone is tried first because it leaves the board unchanged for the flick, which clears
        // the row.
        Engine::current().pushPointer(from, true);
        robot().step();
        if (movesFirst)
            Engine::current().pushPointer(to, true);
        Engine::current().pushPointer(to, false);
        robot().step();
        finishTurn();
        EXPECT_EQ(movesMade(), movesFirst ? 1 : 0) << movesFirst;
        EXPECT_FALSE(board().selectedToken()) << movesFirst;
    }
}

TEST_F(BoardInput, NothingReactsDuringATurn) {
    // The bottom row is a match waiting to be made, so it would change if any of the later input
    // got through.
    start({.board = {"RR.R", "####", "GG.G"}, .spawners = {"vvvv"}});
    swipe({3, 0}, {2, 0});
    const BasicToken* spawned = nullptr;
    board().onTokenAdded.add(Owner::none(), [&](BasicToken* added) {
        EXPECT_FALSE(added->touchEnabled);
        spawned = added;
    });
    swipe({3, 2}, {2, 2});
    // Input is tried both before and after the new pieces appear, since they arrive in the middle
    // of the turn.
    ASSERT_TRUE(robot().waitUntil([&] { return spawned != nullptr; }));
    swipe({3, 2}, {2, 2});
    tap({0, 2});
    robot().hitKey(Key::M);
    EXPECT_FALSE(board().selectedToken() || board().playFieldMixing());

    finishTurn();
    EXPECT_EQ(pieces()[2], "GG.G");
    EXPECT_EQ(movesMade(), 1);
}

TEST_F(BoardInput, APieceThatABoosterRemovedIsNeitherSelectedNorSwapped) {
    start({.board = {"RR.R"}});
    // Kept now because the cell no longer leads to the piece once it has been removed.
    BasicToken* removed = &found(token(3, 0));
    tap({3, 0});
    EventManager::RemoveToken({removed});
    EXPECT_FALSE(board().selectedToken());

    finishTurn();
    ASSERT_TRUE(removed->object().activeSelf()) << "it is still dying";
    // Asks for the move directly, past the touch handling. Had it been accepted, the other piece
    // would have left column 2.
    board().ObjectMove(*removed, SwipeDirection::Left);
    finishTurn();
    EXPECT_EQ(pieces(), Picture{"RR._"});
}

TEST_F(BoardInput, APressDoesNotFollowItsPieceToAnotherCell) {
    start({.board = {"###R", "RR.Y"}});
    robot().press(session->screenPoint({3, 0}));
    // Removing Y lets the pressed R fall to row 1. If the press went with it, the release to the
    // left would complete RR.R; the row must stay as it is.
    EventManager::RemoveToken({token(3, 1)});
    finishTurn();
    robot().release(session->screenPoint({2, 0}));
    finishTurn();
    EXPECT_EQ(pieces(), (Picture{"###_", "RR.R"}));
}

} // namespace
