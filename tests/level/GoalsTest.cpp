/*
 * Plays short drawn boards and compares what the HUD shows with the expected goals, score, stars,
 * moves and time. The tests set a level up through the fixture, make one or two swaps, let the
 * robot run the game on, and then read the panel's texts, not the counters behind them. Waiting
 * matters: a collected piece is counted when it reaches its icon, so the panel lags behind the
 * board. Tests about language or screen width change these between the launch and the opening of
 * the level.
 */
#include "level/LevelPlayTest.h"
#include "level/hud/TaskItem.h"
#include "platform/Engine.h"
#include "platform/core/Strings.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "services/lang/LangManager.h"
#include "services/util/Utils.h"
#include "shell/menus/MenuTexts.h"
#include "support/Found.h"

#include <fmt/format.h>

namespace {

class Goals : public LevelPlayTest {
protected:
    // Looks the items up afresh on each call, so no pointer is kept from one level to the next
    // when a test starts several.
    static std::vector<TaskItem*> items() { return found(SceneObject::find("LevelHud")).getAllInChildren<TaskItem>(); }

    /// What the goal panel shows, with "done" for a mark.
    static std::vector<std::string> panel() {
        std::vector<std::string> shown;
        for (const TaskItem* item : items())
            shown.push_back(item->complete->activeSelf() ? "done" : item->count->text);
        return shown;
    }

    /// The letters of each line, from the top; the spaces at which lines may end are left out.
    static std::vector<std::string> linesOf(const TextLayout& layout) {
        std::vector<std::string> lines;
        // Empty at first, which differs from every height, so the first glyph opens a line and
        // `lines.back()` has something to refer to.
        std::optional<float> baseline;
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            if (glyph.position.y != baseline)
                lines.emplace_back();
            baseline = glyph.position.y;
            // Encodes letter by letter, so a Cyrillic or accented letter adds several bytes but
            // stays whole.
            lines.back() += Strings::encodeUtf8(std::u32string(1, glyph.letter));
        }
        return lines;
    }

    // Keeps the order of the pairs, which matters because a piece goes to the first order that
    // fits it.
    static Json orders(const std::vector<std::pair<int, int>>& kindsAndAmounts) {
        Json list;
        for (const auto& [kind, amount] : kindsAndAmounts)
            list.push_back({{"itemType", kind}, {"amount", amount}});
        return {{"type", LevelTypes::ORDER}, {"itemsToOrder", list}};
    }
};

using Shown = std::vector<std::string>;

TEST_F(Goals, OrdersTakeThePiecesAndMergesThatFitThem) {
    using O = OrderItemTypes;
    // The swap of cells 0 and 1 turns "R.-R" into a line of three reds, one of them striped. With
    // red ordered first all three go there, 9 - 3 = 6, and the stripes stay at 9. With stripes
    // first, that order takes one piece (8) and red gets the other two (7). In "R.RR" three reds
    // meet an order of two, which ends as done and does not go below zero.
    const struct {
        const char* name;
        Picture board;
        std::vector<std::pair<int, int>> orders;
        Shown left;
    } cases[] = {
        {"a colour takes its special pieces too", {"R.-R"}, {{O::SIMPLE_RED, 9}, {O::STRIPES, 9}}, {"6", "9"}},
        {"a piece serves the first order that fits", {"R.-R"}, {{O::STRIPES, 9}, {O::SIMPLE_RED, 9}}, {"8", "7"}},
        {"no more than is ordered", {"R.RR"}, {{O::SIMPLE_RED, 2}, {O::SIMPLE_BLUE, 9}}, {"done", "9"}},
        {"a foiled candy counts once for its two blasts", {"R.FR"}, {{O::FOILED, 9}}, {"8"}},
        {"a merge fits in either order", {"F-.."}, {{O::CROSS, 9}, {O::BIG_CROSS, 9}}, {"9", "8"}},
        {"a merge serves several orders",
         {"@@.."},
         {{O::KILL_EM_ALL, 9}, {O::MULTI_BOMB, 9}, {O::COLOR_BOMB, 1}},
         {"8", "9", "done"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        start({.board = each.board, .keys = orders(each.orders)});
        play({0, 0}, {1, 0});
        // The panel changes only after the pieces have flown to it, so reading it right after the
        // turn could still show the old counts.
        robot().wait(3);
        EXPECT_EQ(panel(), each.left);
    }
}

TEST_F(Goals, ACollectedPieceFliesToItsIconAndIsCountedThere) {
    start({.board = {"R.RR"}, .keys = orders({{OrderItemTypes::SIMPLE_BLUE, 9}, {OrderItemTypes::SIMPLE_RED, 9}})});
    // One of the three reds that the swap lines up. It is read again after it has left the board,
    // so the test relies on the token outliving its removal.
    const BasicToken& piece = found(token(3, 0));
    swipe({0, 0}, {1, 0});
    ASSERT_TRUE(robot().waitUntil([&piece] { return piece.isFlyingToGoal(); }));
    // Taking off does not count yet: both orders still show their full 9.
    EXPECT_EQ(panel(), (Shown{"9", "9"}));

    ASSERT_TRUE(robot().waitUntil([&piece] { return !piece.object().activeSelf(); }));
    // Red is the second order, hence item 1. A piece that flew to the first icon would end too far
    // away.
    EXPECT_LT(glm::distance(piece.object().screenPosition(), items()[1]->icon->object().screenPosition()), 1);
    robot().step(2);
    EXPECT_EQ(panel(), (Shown{"9", "6"}));
}

TEST_F(Goals, TheHudFollowsScoreStarsMovesAndJelly) {
    // The jelly adds up to 1 + 2 + 1 + 2 = 6 layers. The swap clears cells 1 to 3 and takes one
    // layer from each, which leaves 3. The star limits lie one point below, at and above the
    // expected 6120, so two stars prove that reaching a limit exactly is enough.
    start({.board = {"R.RR"},
           .jelly = {"1212"},
           .keys = {{"type", LevelTypes::BREAK}, {"scoreNeeded", {6119, 6120, 6121}}}});
    EXPECT_EQ(panel(), Shown{"6"});
    play({0, 0}, {1, 0});
    EXPECT_EQ(hud().movesText->text, "29");
    // The shown score climbs to the real one over some frames, so right after the turn it must
    // still be behind. The wait below lets it catch up.
    EXPECT_LT(hud().animateScore(), score());

    robot().wait(2);
    EXPECT_EQ(hud().scoreText->text, "Score: 6\u00A0120");
    EXPECT_EQ(hud().stars(), 2);
    EXPECT_EQ(panel(), Shown{"3"});
}

TEST_F(Goals, TheScoreKeepsOneLayoutAsItGrows) {
    // From none to more than any level has been seen to score, in each language on the narrowest and the widest screen.
    const int scores[] = {0, 660, 12'480, 806'720, 9'999'999};
    for (const std::string_view language : Match3Core::Localization::Languages::ALL) {
        for (const int width : {Screen::MIN_WIDTH, Screen::MAX_WIDTH}) {
            SCOPED_TRACE(fmt::format("{} on {}", language, width));
            launch({.board = {"R.RR"}});
            // Width and language are set before the level opens, so that the HUD is built and laid
            // out with them.
            Engine::current().screenWidth = width;
            LangManager::instance().setLang(std::string(language));
            LangManager::instance().SetPreloaderStrings();
            openLevel();
            finishTurn();
            play({0, 0}, {1, 0});
            robot().wait(2);
            const Text& line = *hud().scoreText;
            EXPECT_EQ(line.text, MenuTexts::scoreLine(score()));
            // The layout for zero points is the yardstick. If a longer number got a smaller size
            // or another height, the line would jump while the score counts up.
            const TextLayout first(MenuTexts::scoreLine(0), line.style, line.rect().size());
            for (const int each : scores) {
                const TextLayout layout(MenuTexts::scoreLine(each), line.style, line.rect().size());
                EXPECT_TRUE(layout.fits) << each;
                EXPECT_EQ(layout.size, first.size) << each;
                EXPECT_EQ(layout.extent.y, first.extent.y) << each;
                // The name over the points, which stay whole.
                EXPECT_THAT(linesOf(layout), testing::ElementsAre(localized("levelHudScore") + ":",
                                                                  Utils::DivideString(std::to_string(each), "\u00A0")))
                    << each;
            }
        }
    }
}

TEST_F(Goals, TheMovesCaptionTakesTheFormOfItsCount) {
    struct Case {
        const char* language;
        int moves;
        const char* caption;
    };
    // Russian takes its form from the last digits: 21 is singular, 22 has the form for a few,
    // while 12, although it ends in 2, goes with 7 and 0.
    const Case cases[] = {{"ru", 7, "ходов"},  {"ru", 12, "ходов"}, {"ru", 22, "хода"},  {"ru", 21, "ход"},
                          {"ru", 0, "ходов"},  {"en", 1, "move"},   {"en", 7, "moves"},  {"de", 1, "Zug"},
                          {"fr", 30, "coups"}, {"it", 1, "mossa"},  {"es", 2, "jugadas"}};
    for (const auto& [language, moves, caption] : cases) {
        // One move more than the case names, because the swap below uses one up before the caption
        // is read: for 21 the level starts with 22.
        launch({.board = {"R.RR"}, .keys = {{"moveLimit", moves + 1}}});
        LangManager::instance().setLang(language);
        LangManager::instance().SetPreloaderStrings();
        openLevel();
        finishTurn();
        play({0, 0}, {1, 0});
        EXPECT_EQ(hud().movesText->text, std::to_string(moves));
        EXPECT_EQ(found(hud().movesLabel->get<Text>()).text, caption) << language << " " << moves;
    }
}

TEST_F(Goals, TheClockCountsDownInMinutesAndSeconds) {
    // 62 seconds start as 01:02, so three seconds later the clock has crossed the minute and both
    // fields must have changed.
    start({.board = {"R.RR"}, .keys = {{"type", LevelTypes::SCORE_TIME}, {"moveLimit", -1}, {"timeLimit", 62}}});
    EXPECT_EQ(hud().timerText->text, "01:02");
    robot().wait(3);
    EXPECT_EQ(hud().timerText->text, "00:59");
}

TEST_F(Goals, TheFirstIngredientsTakeSpawnCellsButNeverOutnumberTheGoal) {
    // The number placed is the least of three limits: 3 on screen, the spawn cells and the goal's
    // total. Goal {2, 2} with four cells gives 3, with a single cell 1. Goal {0, 2} gives 2, and
    // its empty kind gets no item in the panel. An ingredient drawn on the board counts too, so
    // the last case adds only one to reach 2.
    const struct {
        Picture board;
        Picture spawners;
        std::vector<int> goal;
        int placed;
        Shown panel;
    } cases[] = {
        {{"...."}, {"vvvv"}, {2, 2}, 3, {"2", "2"}},
        {{"...."}, {"v"}, {2, 2}, 1, {"2", "2"}},
        {{"...."}, {"vvvv"}, {0, 2}, 2, {"2"}},
        {{"i..."}, {"vvvv"}, {1, 1}, 2, {"1", "1"}},
    };
    for (const auto& each : cases) {
        start({.board = each.board,
               .spawners = each.spawners,
               .keys = {{"type", LevelTypes::DROP_DOWN}, {"ingredients", each.goal}, {"numIngredientsOnScreen", 3}}});
        const TokenList ingredients = board().GetTokensByType(TokenTypes::DROP_DOWN_TARGET);
        EXPECT_EQ(std::ssize(ingredients), each.placed);
        EXPECT_EQ(panel(), each.panel);
        for (const BasicToken* ingredient : ingredients)
            EXPECT_EQ(ingredient->alpha(), 1);
    }
}

TEST_F(Goals, AnIngredientThatArrivesInTheLastTurnDoesNotCutItShort) {

    // The first move lines up three G in column 0, beside the ingredient. The second, made while
    // the first still plays out, lines up R, F and R in row 0 and uses the last move.
    start({.board = {"i##R.FR", "G", "G", ".G"},
           .spawners = {"", "", "", "x"},
           .keys = {{"type", LevelTypes::DROP_DOWN}, {"ingredients", {2}}, {"moveLimit", 2}}});
    play({1, 3}, {0, 3});
    robot().wait(0.3f);
    swipe({3, 0}, {4, 0});
    ASSERT_TRUE(robot().waitUntil([] { return panel() == Shown{"1"}; }));
    // These two checks make sure the critical moment was really met: no moves left, an ingredient
    // just counted and the turn still running. Without them the next check could pass for the
    // wrong reason.
    ASSERT_EQ(movesMade(), 2);
    ASSERT_TRUE(level().turnRunning());
    EXPECT_FALSE(progress().hasEnded());
    seeEndingThrough();
    EXPECT_EQ(results(), std::vector{GameResult::OUT_OF_MOVES});
}

} // namespace
