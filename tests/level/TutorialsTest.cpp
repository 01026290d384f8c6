/*
 * Plays the campaign's tutorials as a newcomer would and checks that they can be followed or
 * skipped, cover nothing they point at, and leave the game playable. A lesson takes its level and
 * steps from the server content and walks a pupil through them; the pupil drives the whole game
 * from the start menu on and touches only what the overlay leaves open. Further tests place the
 * overlay directly, or give small drawn boards a tutorial of their own to reach single rules, such
 * as input during a turn or a booster that has to be bought.
 */
#include "board/PlayField.h"
#include "board/moves/MovesFinder.h"
#include "builtin/ServerContent.h"
#include "dev/GameDriver.h"
#include "level/LevelPlayTest.h"
#include "level/LevelState.h"
#include "level/boosters/BoosterButton.h"
#include "level/tutorial/GPTutorialView.h"
#include "level/tutorial/Tutorial.h"
#include "level/tutorial/TutorialManager.h"
#include "level/views/HudFrame.h"
#include "level/views/TutorialOverlay.h"
#include "platform/core/Flaws.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/UIManager.h"
#include "support/Found.h"

#include <fmt/format.h>

namespace {

bool stepIsShown() {
    return manager<TutorialManager>().tutorialIsShow();
}

bool isCompleted(int tutorial) {
    return found(manager<TutorialManager>().getTutorialById(tutorial)).completed;
}

bool overlap(const Rect& one, const Rect& other) {
    return !one.intersection(other).isEmpty();
}

std::string shown(const Rect& box) {
    return fmt::format("({}, {})-({}, {})", box.min.x, box.min.y, box.max.x, box.max.y);
}

/// The narrowest and the widest screen, that of 540x960 and that of 640x960 and 1200x700.
const auto SCREEN_WIDTHS = testing::Values(Screen::MIN_WIDTH, Screen::MAX_WIDTH);

/// A player who meets one of the campaign's tutorials for the first time.
class Pupil {
public:
    // Ends with the start menu open and nothing pressed, because some tutorials already show a
    // step there. The menu takes a number one above the level's id.
    explicit Pupil(int lid, int screenWidth = Screen::MIN_WIDTH) {
        game.options.screenWidth = screenWidth;
        game.launchToMap({.level = lid, .tutorialsDone = false});
        manager<UIManager>().ShowLevelStartMenu(lid + 1);
        game.waitForMenu(MenuType::START_GAME_MENU);
    }

    /// Presses Play unless a step is up, and waits for the next step or the next free move.
    void goOn() {
        game.robot.step(2);
        // A step may stand on the start menu itself. Pressing Play then would bypass it, so the
        // button is left to `followStep`.
        if (!stepIsShown() && game.topMenu() == MenuType::START_GAME_MENU)
            game.tap("StartGameMenu/PlayButton");
        // An ended level counts as well: it offers neither a step nor a move, and the wait would
        // run into its limit.
        game.waitUntil(
            "a step or a move",
            [] { return stepIsShown() || hasEnded() || (level() && level()->playField->awaitsMove()); }, 120);
        // Gives what has just appeared time to come to rest before it is measured or touched.
        game.robot.wait(1.5f);
    }

    /// Touches only what the overlay leaves open.
    void followStep() {
        // The pieces that still take a touch tell what the step wants: two are a swap, one is a
        // tap on that piece, and none means a button, which lies under the first hole. On the
        // start menu there is no level, so the list is empty and the hole is used too.
        std::vector<Point> pair;
        for (const BasicToken* piece : level() ? level()->playField->GetAllTokens() : TokenList()) {
            if (piece->touchEnabled)
                pair.push_back(piece->cell());
        }
        // More than two would mean that the step has not locked the board. The assertion leaves
        // only this function; the caller goes on.
        ASSERT_LE(pair.size(), 2u);
        if (pair.size() == 2)
            swipe(pair[0], pair[1]);
        else
            game.robot.tap(
                pair.empty()
                    ? found(found(SceneObject::find("Tutorial")).get<TutorialOverlay>()).mask->holes.at(0).center()
                    : screenPoint(pair[0]));
    }

    /// Of plain candies where there is one, which leaves the special pieces to the lesson that waits for them.
    void makeAnyMove() {
        const PlayField& board = *found(level()).playField;
        MovesFinder& finder = *board.movesFinder;
        // Brings the list of moves up to date with the board, which has changed since the last
        // turn.
        finder.CheckMoves();
        const auto isPlain = [&board](const TileData& tile) {
            const BasicToken* piece = board.GetToken(tile.tileX, tile.tileY);
            return piece && piece->tokenType() == TokenTypes::SIMPLE_CANDY;
        };
        // The first pass takes only moves made up of plain candies, the second takes any. If
        // neither finds a pair, nothing is swiped and the caller sees no new turn.
        for (const bool plainOnly : {true, false}) {
            // Walks over a copy, so the calls to the finder inside the loop cannot disturb the
            // iteration.
            for (const Move& move : std::vector(finder.moves())) {
                const Move pair = finder.GetSwapedPairFromMoveSet(move, static_cast<int>(move.size()));
                if (pair.size() == 2 && (!plainOnly || std::ranges::all_of(move, isPlain)))
                    return swipe(pair[0].cell(), pair[1].cell());
            }
        }
    }

    /// Whether the player can start a turn of their own choice, if the lesson has not won the level already.
    bool canPlay() {
        if (hasEnded())
            return true;
        // Presses the button of a booster that is still active, since the move below is meant as
        // an ordinary swap and not as a use of the booster.
        if (BoostersManager::boosterIsActive)
            game.tap("Booster_" + BoostersManager::boosterActiveId);
        // Both values are taken before the move: the count to compare with, and the settings
        // button because it may be locked once the turn runs.
        const int before = found(level()).progressManager->realTurnCount;
        const bool hudWorks = Robot::findTappable("SettingsButton");
        makeAnyMove();
        // A dead HUD fails at once, without waiting for the turn.
        return hudWorks &&
               game.robot.waitUntil([before] { return found(level()).progressManager->realTurnCount > before; });
    }

    GameDriver game;

private:
    static LevelState* level() {
        // There is no such object on the map or the start menu, so callers have to expect null
        // there.
        SceneObject* object = SceneObject::find("LevelState");
        return object ? object->get<LevelState>() : nullptr;
    }
    static bool hasEnded() { return level() && level()->progressManager->hasEnded(); }
    static Vec2 screenPoint(Point cell) {
        return Camera::main().worldToScreen(found(level()).playField->TileToGlobal(cell.x, cell.y));
    }
    void swipe(Point from, Point to) { game.robot.drag(screenPoint(from), screenPoint(to)); }
};

/// The campaign's tutorial of that id: its level and its steps.
struct Lesson {
    explicit Lesson(int id) {
        for (const Json& each : ServerContent::levels()) {
            if (member(member(each, "tutorial"), "id") == id) {
                lid = each["lid"];
                steps = each["tutorial"]["steps"];
            }
        }
    }

    /// Follows its steps one by one, and lets `look` see each step that shows. False when it stops before its end: a
    /// searched step waits for a turn that has its move, and the board may never offer one.
    bool follow(Pupil& pupil, const std::function<void()>& look = {}) const {
        // A sweet duo's striped candy may wait this long for a line of its colour.
        constexpr int TURNS_TO_WAIT = 12;
        for (const Json& step : steps) {
            pupil.goOn();
            // Stops as soon as the step is up, so a step that shows at once costs no extra turn.
            for (int turn = 0; turn < TURNS_TO_WAIT && step.contains("tokenCount") && !stepIsShown(); ++turn) {
                pupil.makeAnyMove();
                pupil.goOn();
            }
            if (!stepIsShown()) {
                if (!step.contains("tokenCount"))
                    ADD_FAILURE() << "not shown: " << step;
                return false;
            }
            if (look)
                look();
            Robot::drawNowhere();
            pupil.followStep();
        }
        return true;
    }

    // Stays -1 when no level carries the tutorial, which the tests check before they rely on it.
    int lid = -1;
    Json steps;
};

class CampaignTutorial : public testing::TestWithParam<int> {
protected:
    Lesson lesson{GetParam()};
};

TEST_P(CampaignTutorial, CanBeFollowedAndLeavesTheGamePlayable) {
    ASSERT_GE(lesson.lid, 0);
    Pupil pupil(lesson.lid);
    // Empties the list of flaws, so that the check at the end sees only those from the lesson
    // itself.
    Flaws::take();
    // A lesson that stopped early cannot be completed, but the board must still take a move of the
    // player's own.
    if (!lesson.follow(pupil)) {
        EXPECT_TRUE(pupil.canPlay());
        return;
    }
    // The last step has only been touched so far. This waits until its turn is over, when the
    // completion can be read.
    pupil.goOn();
    EXPECT_TRUE(isCompleted(GetParam()));
    EXPECT_FALSE(stepIsShown());
    EXPECT_TRUE(pupil.canPlay());
    EXPECT_EQ(Flaws::take(), std::set<std::string>());
}

TEST_P(CampaignTutorial, CanBeSkippedAndLeavesTheGamePlayable) {
    ASSERT_GE(lesson.lid, 0);
    Pupil pupil(lesson.lid);
    // Some steps offer no Skip button; those are followed, and skipping is tried again on the next
    // one. The loop ends when the game gives a free move instead of a step.
    for (pupil.goOn(); stepIsShown(); pupil.goOn()) {
        if (Robot::findTappable("SkipButton"))
            pupil.game.tap("SkipButton");
        else
            pupil.followStep();
    }
    EXPECT_TRUE(pupil.canPlay());
}

const auto CAMPAIGN_TUTORIALS = testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18);

INSTANTIATE_TEST_SUITE_P(Each, CampaignTutorial, CAMPAIGN_TUTORIALS);

/// Each step of a tutorial on a screen of that width.
class TutorialOnScreen : public testing::TestWithParam<std::tuple<int, int>> {
protected:
    // Has to stay above `pupil`, which is built from its `lid`: members are initialised in the
    // order of their declaration.
    Lesson lesson{std::get<0>(GetParam())};
    Pupil pupil{lesson.lid, std::get<1>(GetParam())};
};

TEST_P(TutorialOnScreen, CoversNothingThatItLightsAndPointsPastItsText) {
    ASSERT_GE(lesson.lid, 0);
    const Rect screen{{}, Screen::size()};
    // Counts the steps seen, starting at 0. After two steps it is 2, the index of the third, so
    // the last message names the step that did not show.
    int step = 0;
    const bool followed = lesson.follow(pupil, [&] {
        SCOPED_TRACE(fmt::format("step {}", step++));
        const TutorialOverlay& overlay = found(found(SceneObject::find("Tutorial")).get<TutorialOverlay>());
        // The holes light the move or the button, and the pieces and marks that the text speaks of.
        std::vector<std::pair<const char*, Rect>> parts = {
            {"the text box", overlay.descriptionContainer->rect().screenRect()}};
        // A step without a Skip button has nothing to check there, and the rectangle of a hidden
        // button would give false alarms.
        if (overlay.skipBtn->activeInHierarchy())
            parts.emplace_back("Skip", overlay.skipBtn->rect().screenRect());
        for (const auto& [name, box] : parts) {
            // A part lies wholly on the screen exactly when cutting it to the screen does not make
            // it smaller.
            EXPECT_TRUE(box.intersection(screen).size() == box.size()) << name << " " << shown(box);
            for (const Rect& hole : overlay.mask->holes)
                EXPECT_FALSE(overlap(box, hole)) << name << " " << shown(box) << " covers " << shown(hole);
        }

        // Over a whole bob of the arrow, or a slide of the hand.
        Rect pointer = overlay.arrow->rect().screenRect();
        for (int frame = 0; frame < 70; ++frame) {
            pupil.game.robot.step();
            pointer = pointer.around(overlay.arrow->rect().screenRect());
        }
        // The text itself and not its container: the pointer may reach into the box as long as the
        // words stay readable.
        const Rect text = overlay.descriptionText->rect().screenRect();
        EXPECT_FALSE(overlap(pointer, text))
            << overlay.arrow->sprite.name() << " " << shown(pointer) << " covers the text " << shown(text);
    });
    // Stricter than the campaign test, where a searched step may fail to turn up: here each step
    // has to be seen to be measured.
    EXPECT_TRUE(followed) << "step " << step << " never showed";
}

INSTANTIATE_TEST_SUITE_P(Each, TutorialOnScreen, testing::Combine(CAMPAIGN_TUTORIALS, SCREEN_WIDTHS));

TEST(TutorialMarks, OneSkippedStaysSkippedAfterRelaunches) {
    constexpr int ORDER_LEVEL = 5;
    Pupil pupil(ORDER_LEVEL);
    pupil.goOn();
    ASSERT_TRUE(stepIsShown());
    pupil.game.tap("SkipButton");
    ASSERT_TRUE(isCompleted(TutorialTypes::ORDER));

    // Two rounds, because the mark must survive being loaded and saved again, and not just the
    // first save. Each round also opens the level to see that the skipped step stays away.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        GameDriver& game = pupil.game;
        game.launch();
        game.passStartScreen();
        game.settleOnMap();
        EXPECT_TRUE(isCompleted(TutorialTypes::ORDER));
        game.startLevel(ORDER_LEVEL);
        game.robot.wait(3);
        EXPECT_FALSE(stepIsShown());
        EXPECT_TRUE(pupil.canPlay());
    }
}

class IngredientsTutorialOnScreen : public testing::TestWithParam<int> {};

TEST_P(IngredientsTutorialOnScreen, LightsTheCherriesAndTheExitsAndNeitherTheTextNorSkipCoversThem) {
    constexpr int INGREDIENTS_LEVEL = 3;
    Pupil pupil(INGREDIENTS_LEVEL, GetParam());
    pupil.goOn();
    ASSERT_TRUE(stepIsShown());
    const PlayField& board = *found(found(SceneObject::find("LevelState")).get<LevelState>()).playField;
    const TutorialOverlay& overlay = found(found(SceneObject::find("Tutorial")).get<TutorialOverlay>());
    const Rect skip = overlay.skipBtn->rect().screenRect();
    const Rect box = overlay.descriptionContainer->rect().screenRect();
    // One hole around the point is enough; the holes need not match the pieces one to one.
    const auto isLit = [&overlay](Vec2 point) {
        return std::ranges::any_of(overlay.mask->holes, [point](const Rect& hole) { return hole.contains(point); });
    };

    // Collects what the text speaks of: the two cherries, then the exits. Their world positions
    // become screen points below, as the holes and boxes are measured on the screen.
    std::vector<Vec3> named;
    for (const BasicToken* cherry : board.GetTokensByType(TokenTypes::DROP_DOWN_TARGET))
        named.push_back(cherry->object().position());
    ASSERT_EQ(named.size(), 2u);
    for (const Ref<SceneObject>& exit : board.ingredientsExits())
        named.push_back(exit->position());
    for (const Vec3& place : named) {
        const Vec2 point(Camera::main().worldToScreen(place));
        EXPECT_TRUE(isLit(point)) << point.x << ", " << point.y;
        EXPECT_FALSE(skip.contains(point)) << point.x << ", " << point.y;
        EXPECT_FALSE(box.contains(point)) << point.x << ", " << point.y;
    }
    // The points above are only the middles of the places. Here the whole of each hole must be
    // free, edges included.
    for (const Rect& hole : overlay.mask->holes) {
        EXPECT_FALSE(overlap(hole, skip)) << shown(hole);
        EXPECT_FALSE(overlap(hole, box)) << shown(hole);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, IngredientsTutorialOnScreen, SCREEN_WIDTHS);

/// A lesson whose text speaks of the goals, on a screen of that width.
class GoalsTutorialOnScreen : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(GoalsTutorialOnScreen, LightsTheGoalsAndNeitherTheTextNorSkipCoversThem) {
    Pupil pupil(std::get<0>(GetParam()), std::get<1>(GetParam()));
    pupil.goOn();
    ASSERT_TRUE(stepIsShown());
    const TutorialOverlay& overlay = found(found(SceneObject::find("Tutorial")).get<TutorialOverlay>());
    // The panel's centre has to be lit, but the panel as a whole must stay clear of the text box
    // and the Skip button.
    const Rect goals =
        found(found(SceneObject::find("LevelHud")).getInChildren<HudFrame>()).goalPanel->rect().screenRect();
    EXPECT_TRUE(
        std::ranges::any_of(overlay.mask->holes, [&goals](const Rect& hole) { return hole.contains(goals.center()); }));
    EXPECT_FALSE(overlap(goals, overlay.descriptionContainer->rect().screenRect()));
    EXPECT_FALSE(overlap(goals, overlay.skipBtn->rect().screenRect()));
}

// Both are handed to the pupil as level ids and are not looked up through a `Lesson`.
constexpr int JELLY_LESSON = 2;
constexpr int ORDER_LESSON = 5;
INSTANTIATE_TEST_SUITE_P(Each, GoalsTutorialOnScreen,
                         testing::Combine(testing::Values(JELLY_LESSON, ORDER_LESSON), SCREEN_WIDTHS));

TEST(IngredientsTutorial, SkipSlidesInAndOutOnTheBubblesRim) {
    constexpr int INGREDIENTS_LEVEL = 3;
    constexpr float SLIDE = 0.5f;
    Pupil pupil(INGREDIENTS_LEVEL);
    GameDriver& game = pupil.game;
    // Presses Play itself instead of calling `goOn`, whose wait at the end would outlast the slide
    // that is to be watched.
    game.tap("StartGameMenu/PlayButton");
    game.waitUntil("the step", stepIsShown, 60);
    SceneObject& skip = *found(found(SceneObject::find("Tutorial")).get<TutorialOverlay>()).skipBtn;
    const auto onScreen = [&skip] {
        // The visible width. Where the button lies beside the screen the cut may come out
        // negative, so it is held at 0.
        return std::max(skip.rect().screenRect().intersection({{}, Screen::size()}).size().x, 0.f);
    };
    game.robot.step();
    EXPECT_EQ(onScreen(), 0);
    // Half of the slide shows a part of the button on its way. The second half with 0.1 to spare
    // brings it to its place, and `halfway.x > place.x` tells that it came from the right. After
    // another half second it must not have moved.
    game.robot.wait(SLIDE / 2);
    EXPECT_GT(onScreen(), 0);
    const Vec2 halfway = skip.rect().screenRect().center();
    game.robot.wait(SLIDE / 2 + 0.1f);
    const Vec2 place = skip.rect().screenRect().center();
    EXPECT_GT(halfway.x, place.x);
    game.robot.wait(0.5f);
    EXPECT_TRUE(skip.rect().screenRect().center() == place);

    game.tap("SkipButton");
    // Right after the tap the button is still visible, so it slides out and does not vanish at
    // once.
    EXPECT_GT(onScreen(), 0);
    game.robot.wait(SLIDE + 0.1f);
    EXPECT_EQ(onScreen(), 0);
}

/// Holes and named places of one height each; the edge away from the holes' middle, and whether the text stands there.
struct TextPlace {
    const char* what;
    std::vector<float> holes;
    std::vector<float> named;
    enum { BOTTOM, TOP } edge;
    // False says only that the box does not stand at that edge. That it covers nothing lit is
    // checked separately for every case.
    bool atEdge;
};

TEST(TutorialText, StandsAtTheEdgeAwayFromTheHolesUnlessItWouldCoverWhatIsLitThere) {
    constexpr float CELL = 80;
    // Heights are the middles of cells 80 high and grow upwards: 900 stands for a hole from 860 to
    // 940, in the upper half, which sends the text to the bottom. With a named mark at 100, from
    // 60 to 140, the bottom is taken and the text has to keep off the edge.
    const TextPlace cases[] = {
        {"holes in the upper half", {900, 980}, {}, TextPlace::BOTTOM, true},
        {"holes in the lower half", {300, 380}, {}, TextPlace::TOP, true},
        {"a move at the very top", {1240}, {}, TextPlace::BOTTOM, true},
        {"a move at the very bottom", {40}, {}, TextPlace::TOP, true},
        {"a hole at the bottom, the others high", {800, 800, 800, 250}, {}, TextPlace::BOTTOM, false},
        {"a named mark at the bottom", {900}, {100}, TextPlace::BOTTOM, false},
        {"a named mark at the top", {300}, {1220}, TextPlace::TOP, false},
    };
    GameDriver game;
    game.launchToMap({.level = 0});
    // The overlay is driven by hand, without a tutorial running, so it has to be switched on here.
    TutorialOverlay& overlay = *found(manager<MenuManager>().gpTutorialView).overlay;
    overlay.object().setActive(true);
    // The height of the Skip button serves as the margin below, so it is shown in every case.
    overlay.setSkipShown(true);
    const auto cellsAt = [](const std::vector<float>& heights) {
        std::vector<Rect> cells;
        for (const float height : heights) {
            const Vec2 middle(Screen::size().x / 2, height);
            cells.push_back({middle - CELL / 2, middle + CELL / 2});
        }
        return cells;
    };
    for (const TextPlace& each : cases) {
        SCOPED_TRACE(each.what);
        overlay.setHoles(cellsAt(each.holes), cellsAt(each.named));
        const Rect box = overlay.descriptionContainer->rect().screenRect();
        // No more than the skip button fits between the box and the edge.
        const float margin = overlay.skipBtn->rect().screenRect().size().y;
        const bool atEdge = each.edge == TextPlace::BOTTOM ? box.min.y < margin : box.max.y > Screen::HEIGHT - margin;
        EXPECT_EQ(atEdge, each.atEdge) << shown(box);
        for (const Rect& lit : overlay.mask->holes)
            EXPECT_FALSE(overlap(box, lit)) << shown(box) << " covers " << shown(lit);
    }
}

TEST(StartMenuTutorial, LeavesItsBoosterButtonWorking) {
    constexpr int EXTRA_TIME_LEVEL = 20;
    Pupil pupil(EXTRA_TIME_LEVEL);
    pupil.game.robot.wait(1);
    ASSERT_TRUE(stepIsShown());
    const BoosterPackage& booster =
        found(manager<BoostersManager>().getBoosterPackageById(BoostersManager::EXTRA_TIME));
    // The first tap does two things: it selects the booster and ends the step. The second has to
    // take the selection back, which fails if the button stays locked after the step.
    pupil.game.tap("Booster_EXTRA_TIME");
    EXPECT_TRUE(booster.selected);
    EXPECT_FALSE(stepIsShown());
    pupil.game.tap("Booster_EXTRA_TIME");
    EXPECT_FALSE(booster.selected);
}

class Tutorials : public LevelPlayTest {
protected:
    // The result goes into a level's `keys`, so the drawn level carries the tutorial in its own
    // description.
    static Json tutorial(int id, const std::vector<Json>& steps) {
        return {{"tutorial", {{"id", id}, {"steps", steps}}}};
    }

    // The two cells serve twice: as the pieces to light and as the only swap that the step
    // accepts.
    static Json swapStep(Point from, Point to) {
        const Json cells = {{{"x", from.x}, {"y", from.y}}, {{"x", to.x}, {"y", to.y}}};
        return {{"desriptionInd", "tutorialFirstMatch"}, {"tokensToIlluminate", cells}, {"swapedPair", cells}};
    }

    // Names no cells, so it asks for a button and not for a move on the board.
    const Json buttonStep = {{"desriptionInd", "tutorialPressPlay"}};
};

TEST_F(Tutorials, ABoardStepAllowsOnlyItsMoveAndGivesNoInputBackInMidTurn) {
    start({.board = {"R.RR"}, .keys = tutorial(TutorialTypes::FIRST_MATCH_TUTORIAL, {swapStep({0, 0}, {1, 0})})});
    // A swap outside the step, which has to be ignored: the count stays 0.
    playSpareMove();
    EXPECT_EQ(movesMade(), 0);
    // Only starts the turn, so that the loop below can look at every frame of it. Input given back
    // for a single frame in between would let the player start a second move.
    swipe({0, 0}, {1, 0});
    EXPECT_FALSE(stepIsShown());
    for (; level().turnRunning(); robot().step())
        ASSERT_FALSE(takesInput());
    EXPECT_EQ(movesMade(), 1);
}

TEST_F(Tutorials, ASkipCountsAsWatchedOnlyOnTheLastStep) {
    Json step = swapStep({0, 0}, {1, 0});
    step["showSkipBtn"] = true;
    // With one step the skipped step is also the last, and the tutorial counts as watched. With
    // three it is shown and skipped but not watched. Both rounds expect single records, so they
    // rely on `start` beginning with an empty queue.
    for (const std::size_t stepCount : {1u, 3u}) {
        start({.board = {"R.RR"}, .keys = tutorial(TutorialTypes::STRIPED, std::vector(stepCount, step))});
        press("SkipButton");
        playSpareMove();
        EXPECT_FALSE(stepIsShown());
        EXPECT_EQ(statistics("tutorial_showed").size(), 1u);
        EXPECT_EQ(statistics("tutorial_skiped").size(), 1u);
        EXPECT_EQ(statistics("tutorial_watched").size(), stepCount == 1 ? 1u : 0u);
    }
}

TEST_F(Tutorials, AStepThatCannotBeMadeIsNotShown) {
    // Each tutorial asks for something this board does not offer, such as a swap that forms no
    // line or a search for five pieces. The last one puts its board step behind two button steps.
    const Json steps[] = {
        tutorial(TutorialTypes::FIRST_MATCH_TUTORIAL, {swapStep({0, 0}, {0, 1})}),
        tutorial(TutorialTypes::FIRST_MATCH_TUTORIAL, {{{"desriptionInd", "tutorialFirstMatch"}, {"tokenCount", 5}}}),
        tutorial(TutorialTypes::BOMB_COOLER, {buttonStep}),
        tutorial(TutorialTypes::LADY_BUG, {buttonStep, buttonStep, swapStep({0, 0}, {1, 0})}),
    };
    for (const Json& keys : steps) {
        // Gives the player two of every booster, so a lack of boosters cannot be the reason why a
        // step stays away.
        startWithBoosters({.board = {"R.RR"}, .keys = keys});
        EXPECT_FALSE(stepIsShown()) << keys;
        // The board must not stay locked by the step that was dropped: an ordinary move still
        // counts.
        play({0, 0}, {1, 0});
        EXPECT_EQ(movesMade(), 1) << keys;
    }
}

TEST_F(Tutorials, AStepWhoseMatchIsGoneEndsWithTheAttempt) {
    // Only two reds are on the row, so the swap brings them side by side without a line. The
    // attempt still takes the step down, and the 1 at the end comes from the spare move alone.
    start({.board = {"R.R."}, .keys = tutorial(TutorialTypes::FIRST_MATCH_TUTORIAL, {swapStep({0, 0}, {1, 0})})});
    ASSERT_TRUE(stepIsShown());
    play({0, 0}, {1, 0});
    EXPECT_FALSE(stepIsShown());
    playSpareMove();
    EXPECT_EQ(movesMade(), 1);
}

TEST_F(Tutorials, AnEndingTakesAStepDownWithoutCompletingIt) {
    start({.board = {"R.RR"}, .keys = tutorial(TutorialTypes::STRIPED, {swapStep({0, 0}, {1, 0})})});
    ASSERT_TRUE(stepIsShown());
    // Brings the level to its end while the step is still up, without the step's own move being
    // made.
    robot().hitKey(Key::L);
    seeEndingThrough();
    EXPECT_FALSE(SceneObject::find("Tutorial"));
    EXPECT_FALSE(manager<TutorialManager>().currentTutorial());
    // Being taken down is not the same as being finished: the tutorial stays open.
    EXPECT_FALSE(isCompleted(TutorialTypes::STRIPED));
}

TEST_F(Tutorials, ABoosterThatMustBeBoughtFirstStillGetsItsBoardStep) {
    startWithBoosters(
        {.board = {"G..."}, .keys = tutorial(TutorialTypes::TOKEN_REMOVER, {buttonStep, swapStep({0, 0}, {1, 0})})}, {},
        0);
    robot().wait(1);
    press("Booster_TOKEN_REMOVER");
    robot().wait(1);
    press("BuyButton");
    ASSERT_TRUE(robot().waitUntil(stepIsShown));
    // This piece is not part of the step, so the tap must do nothing; the next one hits the lit
    // piece. The picture confirms it: only cell 0 is empty.
    tap({3, 0});
    tap({0, 0});
    finishTurn();
    EXPECT_EQ(pieces(), Picture{"_..."});
    EXPECT_TRUE(isCompleted(TutorialTypes::TOKEN_REMOVER));
}

TEST_F(Tutorials, ABoosterButtonPressedInItsTutorialWorksAgainAfterIt) {
    const Json keys = tutorial(TutorialTypes::TOKEN_REMOVER, {buttonStep, swapStep({0, 0}, {1, 0})});
    // With two boosters the button leads to the board step, with none to the shop. Both ways lock
    // the button for a while, and both must release it.
    for (const int owned : {2, 0}) {
        SCOPED_TRACE(owned);
        startWithBoosters({.board = {"G..."}, .keys = keys}, {}, owned);
        robot().wait(1);
        const BoosterButton& button = found(hud().getBoosterBtnById("TOKEN_REMOVER"));
        press("Booster_TOKEN_REMOVER");
        if (owned > 0) {
            ASSERT_TRUE(robot().waitUntil(stepIsShown));
            // Locked while the board step is up, so the booster cannot be put away in the middle
            // of its lesson.
            EXPECT_FALSE(button.interactable());
            tap({0, 0});
            finishTurn();
            EXPECT_EQ(pieces(), Picture{"_..."});
        } else {
            // The shop, closed without buying.
            waitForMenu(MenuType::PURCHASABLE_PACK_MENU);
            robot().wait(1);
            press("PurchasePackMenu/CloseButton");
            // An empty id means that no menu is open any more.
            waitForMenu("");
            robot().wait(1);
        }
        // The first check reads the button's own state, the second whether a touch gets through to
        // it, which something lying on top could prevent.
        EXPECT_TRUE(button.interactable());
        EXPECT_TRUE(Robot::findTappable("Booster_TOKEN_REMOVER"));
    }
}

TEST_F(Tutorials, ALevelsBlockSaysWhetherItsTutorialIsCompleted) {
    launch({.board = {"R.RR"}});
    const Json steps = Json::array({buttonStep});
    // `listedAsCompleted` is what the player's list says, `block` what the level says. A flag in
    // the block wins, and without one the list's value stays. A block without steps ends up
    // completed even though its flag says false, so nothing waits for a step that cannot come.
    const struct {
        std::string name;
        bool listedAsCompleted;
        Json block;
        bool completed;
    } cases[] = {
        {"a block reopens", true, {{"id", 1}, {"completed", false}, {"steps", steps}}, false},
        {"a block completes", false, {{"id", 1}, {"completed", true}, {"steps", steps}}, true},
        {"a block without the flag keeps it", true, {{"id", 1}, {"steps", steps}}, true},
        {"a block without the flag keeps it open", false, {{"id", 1}, {"steps", steps}}, false},
        {"a block without steps has nothing to show", false, {{"id", 1}, {"completed", false}}, true},
    };
    for (const auto& each : cases) {
        // A manager of its own for each case, so no mark from the game or from an earlier case
        // gets in.
        TutorialManager tutorials;
        tutorials.init(Json::array({{{"id", 1}, {"completed", each.listedAsCompleted}}}));
        tutorials.updateTutorialData(each.block, 5);
        EXPECT_EQ(tutorials.checkTutorialComplete(1, 5), each.completed) << each.name;
        EXPECT_EQ(found(tutorials.getTutorialById(1)).lid, 5) << each.name;
    }
}

TEST_F(Tutorials, AStepAfterTheFreeSwitchWaitsForTheEndOfItsTurn) {
    // The G is swapped with the booster in row 0, while the next step's reds wait in row 1. That
    // step could be made at once, so only the running turn holds it back.
    startWithBoosters({.board = {"G...", "R.RR"},
                       .keys = tutorial(TutorialTypes::FREE_SWITCH,
                                        {buttonStep, swapStep({0, 0}, {1, 0}), swapStep({0, 1}, {1, 1})})});
    robot().wait(1);
    press("Booster_FREE_SWITCH");
    swipe({0, 0}, {1, 0});
    ASSERT_TRUE(level().turnRunning());
    for (; level().turnRunning(); robot().step()) {
        ASSERT_FALSE(takesInput());
    }
    ASSERT_TRUE(robot().waitUntil(stepIsShown));
    // The step that has now appeared must refuse this swap. Of the three swaps only the last one
    // counts, as the booster's switch is free, hence the 1.
    playSpareMove();
    play({0, 1}, {1, 1});
    EXPECT_EQ(movesMade(), 1);
    EXPECT_TRUE(isCompleted(TutorialTypes::FREE_SWITCH));
}

} // namespace
