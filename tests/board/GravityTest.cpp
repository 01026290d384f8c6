/*
 * Checks where pieces come to rest and how they get there, using small boards drawn as text. Most
 * tests start a level, let it settle and compare the picture or the views; one runs the settling
 * alone and reads the steps recorded on the pieces, and another watches the fall frame by frame.
 * Portals, spawners, covers and exits are added through the layers and keys of the picture.
 */
#include "board/Settling.h"
#include "level/LevelConfig.h"
#include "platform/core/Log.h"
#include "platform/render/PlaneClip.h"
#include "support/Found.h"
#include "support/LevelTest.h"

namespace {

using Gravity = LevelTest;

// The way in comes first and the way out second.
Json portal(Point in, Point out) {
    return {{in.x, in.y, 13}, {out.x, out.y, 13}};
}

TEST_F(Gravity, PiecesComeToRestWhereTheyShould) {
    // An underscore is an empty cell that a piece may fill. In the case where nothing slides, R
    // could slip from row 1 into the bottom of column 1, but G falls there from the top, so R
    // stays. Behind the idle spawner, R drops only to row 1: the cell below is a portal's exit and
    // waits for column 0, which sends nothing.
    const struct {
        const char* name;
        LevelPicture level;
        Picture settled;
    } cases[] = {
        {"straight down", {.board = {"R", "G", "_", "_"}}, {"_", "_", "R", "G"}},
        {"not across a hole", {.board = {"R", "#", "_"}}, {"R", "#", "_"}},
        {"the left piece slides under a blocker first", {.board = {"RXG", "._."}}, {"_XG", ".R."}},
        {"the right one when the left is covered", {.board = {"RXG", "._."}, .covers = {"x"}}, {"RX_", ".G."}},
        {"a piece that can fall does not slide", {.board = {"RX", "__"}}, {"_X", "R_"}},
        {"nothing slides where a piece will fall", {.board = {"#G", "R_", "._"}}, {"#_", "R_", ".G"}},
        {"through a portal",
         {.board = {"R#_", "G#_"}, .keys = {{"portals", Json::array({portal({0, 1}, {2, 0})})}}},
         {"_#R", "_#G"}},
        {"an idle spawner behind a portal leaves the column above its exit to fill",
         {.board = {"_#R", "_#_", "##_"},
          .spawners = {"T"},
          .keys = {{"portals", Json::array({portal({0, 1}, {2, 2})})}}},
         {"_#_", "_#R", "##_"}},
        {"an ingredient leaves at an exit, and what is above follows",
         {.board = {"R", "i", "_"}, .spawners = {"", "", "x"}, .keys = {{"type", 2}, {"ingredients", {2}}}},
         {"_", "_", "R"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        start(each.level);
        EXPECT_EQ(pieces(), each.settled);

        // The pieces are already settled in the model; the extra second lets the views catch up,
        // after which they must match exactly.
        robot().wait(1);
        for (const BasicToken* piece : board().GetAllTokens()) {
            EXPECT_EQ(piece->position(), BasicToken::cellPosition(piece->cell()));
            EXPECT_EQ(piece->alpha(), 1);
        }
    }
}

TEST_F(Gravity, APieceMovesOneCellAWaveAndANewOneShowsForItsLastStep) {
    launch({.board = {"R", "_", "_"}, .spawners = {"v"}});
    openLevel();
    // Run directly, the settling only records steps on the pieces, so they can be read before any
    // animation uses them up.
    Settling(board()).run();

    const auto pathOf = [this](int y) {
        std::string path;
        for (const DropStep& step : found(board().getSolidToken(0, y)).targets)
            path += fmt::format("{}:{}{} ", step.wave, step.y, step.visible ? "" : " hidden");
        return path;
    };
    EXPECT_EQ(pathOf(2), "0:1 1:2 ");
    EXPECT_EQ(pathOf(1), "0:0 1:1 ");
    // The last piece waits unseen above the board in wave 0, while the one before it takes row 0,
    // and shows when it enters in wave 1.
    EXPECT_EQ(pathOf(0), "0:-1 hidden 1:0 ");
}

TEST_F(Gravity, ANewPieceIsDrawnOnlyInsideTheBoardUntilItHasFallenIn) {
    launch({.board = {"_", "_", "R"}, .spawners = {"v"}});
    openLevel();
    // A cell's position is its centre, so half a tile more gives the upper edge of the top row.
    const float edge = BasicToken::cellPosition({0, 0}).y + LevelConfig::TILE_HEIGHT / 2;
    std::set<const SolidToken*> seenAbove;
    // Goes on past the start until a piece has been seen above the edge, then until input is
    // unlocked; 600 frames bound it if neither happens.
    for (int frame = 0; frame < 600 && (seenAbove.empty() || level().inputLocked()); ++frame) {
        robot().step(1);
        for (const SolidToken* piece : board().tokensContainer->getAllInChildren<SolidToken>()) {
            const PlaneClip* clip = piece->object().get<PlaneClip>();
            // Leaves only the spawned pieces of this column: R was there from the start, and a
            // piece not yet visible needs no clip.
            if (piece->tileX != 0 || piece == token(0, 2) || !piece->visible)
                continue;
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->rect.max.y, edge);
            // Uses the current scale, since a piece may be stretched or squashed as it falls.
            const float top = piece->position().y + LevelConfig::TILE_HEIGHT / 2 * piece->object().localScale.y;
            if (top > edge) {
                EXPECT_TRUE(clip->enabled()) << "frame " << frame;
                seenAbove.insert(piece);
            }
        }
    }
    // The set counts a piece once however many frames it was seen in; two are needed to fill rows
    // 0 and 1.
    EXPECT_EQ(seenAbove.size(), 2u);
    robot().wait(1);
    for (const SolidToken* piece : board().GetAllSolidTokens()) {
        const PlaneClip* clip = piece->object().get<PlaneClip>();
        EXPECT_FALSE(clip && clip->enabled());
    }
}

TEST_F(Gravity, APortalLeavesNoCopyOfThePiecesThatCrossIt) {
    start({.board = {"T#_", "-#_", "F#_", "i#_"},
           .colours = {"", "G"},
           .keys = {{"portals", Json::array({portal({0, 3}, {2, 0})})}}});
    EXPECT_EQ(pieces(), (Picture{"_#T", "_#-", "_#F", "_#i"}));
    // A leftover copy would sit in the container without being on the board, making the first
    // count larger.
    EXPECT_EQ(board().tokensContainer->getAllInChildren<SolidToken>().size(), board().GetAllTokens().size());
}

TEST_F(Gravity, ALoopOfPortalsEnds) {
    // The bottom cell leads back to the top one, so a piece could go round for ever. The empty
    // ring must be noticed as well.
    for (const Picture& ring : {Picture{"R", "_", "_"}, Picture{"_", "_", "_"}}) {
        launch({.board = ring, .keys = {{"portals", Json::array({portal({0, 2}, {0, 0})})}}});
        session->openLevel();
        // The capture has to exist before the turn runs, or the message would be missed.
        const Log::Capture log;
        finishTurn();
        EXPECT_TRUE(log.contains("loop"));
    }
}

} // namespace
