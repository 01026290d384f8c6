/*
 * Describes blocks of board that travel by a motion list in the level data, plays turns in which
 * no piece is matched, and compares the board after each turn. A block carries the piece and jelly
 * on its cells, and child tiles follow the main tile whose id they name. The cases cover blocks
 * that go back and forth, block each other or run out of room, and level data that must be
 * refused. A separate engine test at the end checks the animation of shape weights.
 */
#include "board/tiles/RulerLine.h"
#include "pieces/obstacles/ElementToClear.h"
#include "platform/core/Log.h"
#include "services/util/Utils.h"
#include "support/EngineTest.h"
#include "support/Found.h"
#include "support/LevelTest.h"

namespace {

Json moveBy(int x, int y) {
    return {{"t", "m"}, {"v1", x}, {"v2", y}};
}

Json waitFor(int turns) {
    return {{"t", "s"}, {"v1", turns}};
}

// Without yoyo the motion list starts over once it is done; with it the steps are taken back in
// reverse.
Json mainTile(int id, Point cell, const std::vector<Json>& motion, bool yoyo = false) {
    return {{"id", id}, {"x", cell.x}, {"y", cell.y}, {"motion", motion}, {"yoyo", yoyo}};
}

// A child has no motion of its own and refers to its main tile by id.
Json childTile(int parent, Point cell) {
    return {{"x", cell.x}, {"y", cell.y}, {"parent", parent}, {"motion", nullptr}};
}

class MovingTiles : public LevelTest {
protected:
    void startWith(const Picture& cells, const std::vector<Json>& tiles, const Picture& layers = {}) {
        start({.board = cells, .jelly = layers, .keys = {{"movingTiles", tiles}}});
    }

    /// A whole turn in which nothing is removed.
    void passTurn() {
        // Starting a swap without moving a piece makes the drop that follows count as a turn, so
        // the blocks advance one step.
        level().beginSwap();
        board().DropTokens();
        finishTurn();
    }
};

TEST_F(MovingTiles, AYoyoCarriesPiecesAndJellyThereAndBack) {
    startWith({"RG#", "###"},
              {mainTile(1, {0, 0}, {moveBy(1, 0), moveBy(0, 1), waitFor(2)}, true), childTile(1, {1, 0})}, {".2"});
    const BasicToken* green = &found(token(1, 0));
    const ElementToClear* layer = &found(board().GetElementToClear(1, 0));

    // The block goes right, then down, and waits for two turns. The way back undoes only the
    // moves, without waiting again: right, home, and then the cycle begins anew.
    const Picture home{"RG#", "###"}, right{"#RG", "###"}, down{"###", "#RG"};
    for (const Picture& expected : {right, down, down, down, right, home, right}) {
        passTurn();
        robot().wait(0.1f);
        ASSERT_EQ(pieces(), expected);
        // The same jelly object has to be under the same piece, so a layer created afresh at the
        // new cell would fail.
        EXPECT_EQ(board().GetElementToClear(green->tileX, green->tileY), layer);
        EXPECT_EQ(green->position(), BasicToken::cellPosition(green->cell()));
        EXPECT_EQ(layer->position(), green->position());
    }
}

// Each block's target is taken when the turn begins. Both can still go, because each leaves the
// cell that the other needs.
TEST_F(MovingTiles, TwoBlocksExchangePlaces) {
    startWith({"RG"}, {mainTile(1, {0, 0}, {moveBy(1, 0)}, true), mainTile(2, {1, 0}, {moveBy(-1, 0)}, true)});
    passTurn();
    EXPECT_EQ(pieces(), Picture{"GR"});
}

// A block that cannot go keeps its step for a later turn. In "until it goes on" the first block
// stands still in turn 1, follows the second in turn 2, and steps back in turn 3 while the second
// waits again. In the last case the first block gets the shared cell, and the second enters it a
// turn later when the first moves on.
TEST_F(MovingTiles, ABlockWaitsWhileAnotherHoldsOrTakesItsWay) {
    const struct {
        const char* name;
        Picture cells;
        std::vector<Json> tiles;
        std::vector<Picture> turns;
    } cases[] = {
        {"behind one that stays",
         {"RG#"},
         {mainTile(1, {0, 0}, {moveBy(1, 0), moveBy(1, 0)}), mainTile(2, {1, 0}, {waitFor(1)})},
         {{"RG#"}, {"RG#"}}},
        {"until it goes on",
         {"RG##"},
         {mainTile(1, {0, 0}, {moveBy(1, 0), moveBy(-1, 0)}), mainTile(2, {1, 0}, {waitFor(1), moveBy(1, 0)})},
         {{"RG##"}, {"#RG#"}, {"R#G#"}, {"#R#G"}}},
        {"while the first of two takes the cell",
         {"R#G"},
         {mainTile(1, {0, 0}, {moveBy(1, 0)}), mainTile(2, {2, 0}, {moveBy(-1, 0), moveBy(1, 0)})},
         {{"#RG"}, {"#GR"}}},
    };
    for (const auto& each : cases) {
        startWith(each.cells, each.tiles);
        for (const Picture& expected : each.turns) {
            passTurn();
            ASSERT_EQ(pieces(), expected) << each.name;
        }
        // Pieces still sliding would not be at their cells' positions yet.
        robot().wait(Autoplay::Referee::LINGER_SECONDS);
        for (const BasicToken* token : board().GetAllTokens())
            EXPECT_EQ(token->position(), BasicToken::cellPosition(token->cell())) << each.name;
    }
}

// The first block reaches column 0, and its next step would leave the board. It stops there and
// never gets to the later step to the right. The second stops at column 4, in front of the
// occupied column 5, and the child without a parent stays with its piece.
TEST_F(MovingTiles, ABlockStopsForGoodBeforeItWouldLoseItsPiecesAndAnOrphanStays) {
    const Log::Capture log;
    startWith({"#R#G#.#Y"}, {mainTile(1, {1, 0}, {moveBy(-1, 0), moveBy(-1, 0), moveBy(2, 0)}),
                             mainTile(2, {3, 0}, {moveBy(1, 0)}), childTile(9, {7, 0})});
    EXPECT_TRUE(log.contains("no main tile"));
    for (int turn = 0; turn < 4; ++turn)
        passTurn();
    EXPECT_EQ(pieces(), Picture{"R###G.#Y"});
}

TEST_F(MovingTiles, AMalformedTileRejectsTheLevel) {
    // In turn: no row, no motion, a move without distances, a yoyo that is not a boolean, and a
    // column outside the board.
    for (const char* tile : {R"({"x":0,"motion":null})", R"({"x":0,"y":0})", R"({"x":0,"y":0,"motion":[{"t":"m"}]})",
                             R"({"x":0,"y":0,"motion":null,"yoyo":1})", R"({"x":9,"y":0,"motion":null})"})
        EXPECT_THROW(startWith({"R"}, {Json::parse(tile)}), FormatError) << tile;
}

using BlendShapes = EngineTest;

TEST_F(BlendShapes, ARulerLineRaisesEachShapeInTurnAndStops) {
    std::vector weights{0, 0, 0};
    auto& line = SceneObject::create("line").add<RulerLine>(
        3, unowned<int, int>([&](int shape, int weight) { weights[shape] = weight; }));
    robot.step(7);
    // The values fit a rise of 20 a step: shape 0 is full after five steps, and two more take 40
    // from it and give it to shape 1.
    EXPECT_EQ(weights, (std::vector{60, 40, 0}));
    robot.step(20);
    EXPECT_EQ(weights, (std::vector{0, 0, 100}));
    EXPECT_FALSE(line.animate);
}

} // namespace
