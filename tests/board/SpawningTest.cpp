/*
 * Drives the spawner cell by cell to see which type, colour and number of pieces enter a level.
 * Most tests open a level with few cells and ask one spawn cell for piece after piece, so rules
 * that count pieces show up as a short string. The others play on: one lets the autoplayer finish
 * an ingredient level, and one provokes a cascade that feeds itself. The reading of a rule from
 * level data or configuration is checked on its own.
 */
#include "board/spawning/TokenSpawner.h"
#include "dev/autoplay/Play.h"
#include "pieces/obstacles/DropDownTarget.h"
#include "support/LevelTest.h"

namespace {

class Spawning : public LevelTest {
protected:
    /// What the spawn cell (0, 0) makes next, in the characters of a picture, with 'o' for any candy. The pieces
    /// count as staying on the board.
    std::string spawn(int count) {
        std::string made;
        for (int i = 0; i < count; ++i) {
            // The cell is cleared first so that the picture read below shows the new piece, or an
            // empty cell if none was made. Clearing it does not lower the spawner's count of
            // pieces on the board.
            board().RemoveTokenInTile(0, 0);
            const SolidToken* piece = board().tokenSpawner->Spawn(0, 0, 0);
            made += piece && piece->tokenType() == TokenTypes::SIMPLE_CANDY ? 'o' : pieces()[0][0];
        }
        return made;
    }

    void open(const Picture& spawners, const Json& keys) {
        launch({.board = {".#."}, .spawners = spawners, .keys = keys});
        openLevel();
    }
};

// In "a booster piece comes first" every second piece is a blocker remover, and licorice fills the
// places between until two are out. That gives L, S, L, S, and then o and S, since the maximum of
// 2 is reached.
TEST_F(Spawning, TheRulesDecideTheType) {
    const struct {
        const char* name;
        const char* spawners;
        Json keys;
        const char* made;
    } cases[] = {
        {"no rule", "v", Json::object(), "oooo"},
        {"every third piece", "v", {{"stripedMakerSpawn", 3}}, "ooWooW"},
        {"topped up at the low rate", "v", {{"licoriceSpawn", 0}, {"licoriceMax", 2}}, "LLoo"},
        {"a booster piece comes first",
         "v",
         {{"licoriceSpawn", 0}, {"licoriceMax", 2}, {"blockerRemoverSpawn", 2}},
         "LSLSoS"},
        {"left to the cell that is there for it", "v.l", {{"licoriceSpawn", 0}, {"licoriceMax", 2}}, "oooo"},
        {"such a cell needs no rule of the level", "l", Json::object(), "Looo"},
        {"a cell without candies stays empty", "L", Json::object(), "L___"},
        {"extra time only on timed levels", "v", {{"extraTimeSpawn", 1}}, "oooo"},
        {"a type without a piece is passed over", "v", {{"luckyCandySpawn", 1}}, "oooo"},
        {"no ingredients without a list", "i", {{"type", 2}, {"ingredientSpawn", 1}}, "oooo"},
        {"nor with a negative count", "i", {{"type", 2}, {"ingredients", {-1}}}, "oooo"},
        {"a kind that has run out is skipped", "i", {{"type", 2}, {"ingredients", {0, 2}}}, "jjoo"},
    };
    for (const auto& each : cases) {
        open({each.spawners}, each.keys);
        // The length of the expected string also sets how many pieces are made.
        EXPECT_EQ(spawn(static_cast<int>(std::strlen(each.made))), each.made) << each.name;
    }
}

TEST_F(Spawning, ARuleThatCountsTurnsWaitsForThem) {
    open({"v"}, {{"timeBombSpawn", 2}});
    // However many pieces are made, none is a bomb until two turns have passed. Then one comes,
    // and the count starts again.
    EXPECT_EQ(spawn(3), "ooo");
    board().tokenSpawner->onTurnMade();
    board().tokenSpawner->onTurnMade();
    EXPECT_EQ(spawn(3), "Too");
}

TEST_F(Spawning, AnIdleCellDoesNotHurryOnThePiecesOfTheOthers) {
    open({"v.T"}, {{"stripedMakerSpawn", 3}});
    // The other spawn cell is asked ten times and makes nothing. If those calls counted, the third
    // piece below would not be the striped maker.
    for (int pass = 0; pass < 10; ++pass)
        ASSERT_FALSE(board().tokenSpawner->Spawn(2, 0, 0));
    EXPECT_EQ(spawn(3), "ooW");
}

TEST_F(Spawning, ColoursTakeTurnsInTheOrderOfTheirSeeds) {
    open({"v"}, {{"numberOfColours", 4}, {"s", {{1, 1, 0, 2}, std::vector(9, std::vector{0, 0, 0, 0})}}});
    // The counters start from zero here, so the sequence does not depend on what was made while
    // the level opened.
    board().tokenSpawner->ResetCounters();
    std::string colors;
    for (int i = 0; i < 9; ++i) {
        spawn(1);
        colors += pieces()[0][0];
    }
    EXPECT_EQ(colors, "GRYGRYGBR");
}

// Two ingredients of the first kind and one of the second are asked for, with at most one on
// screen at a time, so they have to come in over the course of play. The autoplayer must win and
// exactly these three must have entered.
TEST_F(Spawning, ExactlyTheIngredientsAskedForEnter) {
    Picture spawners(6, "");
    spawners.front() = "vvvvvv";
    spawners.back() = "xxxxxx";
    const Json keys = {
        {"type", 2},        {"ingredients", {2, 1}}, {"numIngredientsOnScreen", 1}, {"ingredientSpawn", 2},
        {"moveLimit", 200}, {"numberOfColours", 5}};
    launch({.board = Picture(6, "oooooo"), .spawners = spawners, .keys = keys, .spareMove = false});
    session->openLevel();

    std::vector entered{0, 0};
    const auto count = [&](BasicToken* piece) {
        if (const auto* ingredient = dynamic_cast<DropDownTarget*>(piece))
            ++entered.at(ingredient->viewType);
    };
    // Ingredients already on the board were added before the handler is attached, so they are
    // counted separately.
    for (BasicToken* placed : board().GetAllTokens())
        count(placed);
    board().onTokenAdded.add(Owner::none(), count);

    const Autoplay::PlayResult outcome = playLevel(*session, Autoplay::Policy::Greedy, 1);
    EXPECT_EQ(outcome.result, 0) << outcome.toJson();
    EXPECT_EQ(entered, (std::vector{2, 1}));
}

TEST_F(Spawning, TheConfigurationFallsBackToTheBuiltInRuleAndALevelToNothing) {
    open({"v"}, Json::object());
    // The source mixes a number written as a string, a negative maximum, a flag set to false and a
    // missing rate. The string is read as 5 either way. The missing and the negative value become
    // 4 and 1 for the configuration but 0 for a level, and the flag comes out true in both.
    const Json source = {{"licoriceLowSpawn", "5"}, {"licoriceMax", -1}, {"licoriceMovesBased", false}};
    const auto read = [&](bool asConfiguration) {
        const auto rule =
            TokenSpawnParams::fromObject(source, TokenTypes::MOVABLE_BLOCKER, "licorice", 0, 0, asConfiguration);
        return std::tuple(rule.spawnRate, rule.lowSpawnRate, rule.maxOnField, rule.movesBased);
    };
    EXPECT_EQ(read(true), std::tuple(4, 5, 1, true));
    EXPECT_EQ(read(false), std::tuple(0, 5, 0, true));
}

TEST_F(Spawning, ACascadeThatRepeatsItselfComesToAnEnd) {
    // These seeds refill the top row with three reds, again and again.
    const std::vector<int> onlyRed = {0, 1000000, 1000000, 1000000, 1000000, 1000000};
    start({.board = {"RRG", "..R"}, .spawners = {"vvv"}, .keys = {{"s", {onlyRed, std::vector(BOARD_SIZE, onlyRed)}}}});
    // The swap completes three reds in the top row, and the refill is three reds again, so without
    // a limit the turn would never finish.
    swipe({2, 1}, {2, 0});
    EXPECT_TRUE(robot().waitUntil([this] { return movesMade() == 1 && board().awaitsMove(); }, 300));
    // A few matches could not reach this score, so it shows that the cascade did run for long
    // before it was ended.
    EXPECT_GT(score(), 100000);
}

} // namespace
