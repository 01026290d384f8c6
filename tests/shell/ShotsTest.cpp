/*
 * Tests the checks that run over the game's screens. The first test has Shots::takeAll() take a
 * small picture of the scenes and menus, expects it to report nothing and looks for the files. The
 * others build tiny screens by hand, one fault or harmless lookalike at a time, and ask
 * WordsCheck, OverlapCheck or IconGapCheck for its problems. The harmless cases matter as much as
 * the faults, since a check that reports too much would fail the first test.
 */
#include "dev/shots/IconGapCheck.h"
#include "dev/shots/Ink.h"
#include "dev/shots/OverlapCheck.h"
#include "dev/shots/Shoot.h"
#include "dev/shots/WordsCheck.h"
#include "platform/core/Flaws.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "support/EngineTest.h"
#include "support/Found.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(Shots, ShowEverySceneAndMenuWithoutAFlaw) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::path(testing::TempDir()) / ("shots-" + std::to_string(getpid()));
    // The result is dropped on purpose: what was recorded before the pictures does not belong to
    // them.
    Flaws::take();
    EXPECT_THAT(Shots::takeAll({.folder = folder, .width = 135, .height = 240}), testing::IsEmpty());

    // A game is launched just to read the menu ids from its MenuManager, so a newly registered
    // menu is expected to have a picture without any change here.
    GameDriver game;
    game.launch();
    std::vector<std::string> names = {SceneName::PRELOADER, SceneName::MAP, SceneName::GAME};
    for (const auto& menu : manager<MenuManager>().menus) {
        names.push_back(menu.first);
    }
    for (const std::string& name : names) {
        EXPECT_TRUE(std::filesystem::exists(folder / (name + ".png"))) << name;
    }
    // This is reached even when a picture is missing, because EXPECT_TRUE does not end the test.
    std::filesystem::remove_all(folder);
}

namespace {

class WordsOnScreen : public EngineTest {
protected:
    // Shows the labels together under one parent, so that a number and the word beside it can be
    // judged as a pair, and returns what WordsCheck found.
    std::set<std::string> problemsWith(const std::string& language,
                                       const std::vector<std::pair<std::string, std::string>>& labels) {
        LangManager::instance().setLang(language);
        LangManager::instance().SetPreloaderStrings();
        SceneObject& dial = SceneObject::create("Dial");
        for (const auto& [name, text] : labels)
            addText(dial, name, text, {}, at(0, 0, 100, 40));
        Shots::WordsCheck check;
        check.inspectScreen();
        // The labels must go before the next call, or its check would read them too. The findings
        // are held by the check, not by the labels.
        dial.destroy();
        return check.problems();
    }
};

TEST_F(WordsOnScreen, ATextOfNoTableOrACountWithTheWrongFormIsFound) {
    struct Case {
        const char* language;
        std::vector<std::pair<std::string, std::string>> labels;
        bool wrong;
    };
    // In Russian the noun follows the number: 12 takes the form ходов, but 22 takes ходы. "1 500"
    // with its space counts as one number. A caption such as "Score" next to 12 is no counted
    // noun, and colour tags do not hide the number inside them.
    const Case cases[] = {
        {"ru", {{"Moves", "12"}, {"MovesLabel", "ходов"}}, false},
        {"ru", {{"Moves", "22"}, {"MovesLabel", "ходов"}}, true},
        {"ru", {{"Moves", "12"}, {"MovesLabel", "ходы"}}, true},
        {"en", {{"Caption", "Score"}, {"Score", "12"}}, false},
        {"ru", {{"Target", "Набери 1 500 очков"}}, false},
        {"ru", {{"Target", "Набери 1 500 очка"}}, true},
        {"ru", {{"Badge", "АКЦИЯ\n-20%"}}, false},
        {"ru", {{"Badge", "SALE\n-20%"}}, true},
        {"de", {{"Badge", "SALE\n-20%"}}, true},
        {"de", {{"Count", "<color=#FFBA2DFF>25</color> Gold"}}, false},
        {"en", {{"Count", "25 coins"}}, true},
        {"en", {{"Moves", "1"}, {"MovesLabel", "moves"}}, true},
    };
    for (const Case& each : cases) {
        const std::set<std::string> problems = problemsWith(each.language, each.labels);
        EXPECT_EQ(!problems.empty(), each.wrong)
            << each.language << " " << each.labels.back().second << ": " << (problems.empty() ? "" : *problems.begin());
    }
}

class Overlaps : public EngineTest {
protected:
    Overlaps() {
        Camera::addMain();
        canvas = &Canvas::create("Canvas", 0).object();
        label = &addText(*canvas, "Caption", "Score", TextStyle{.size = 40}, at(0, 0, 300, 60)).object();
    }

    // Uses a new check for each call, so findings of an earlier case cannot leak into the next.
    // The name "picture" comes back as the prefix of each problem.
    std::set<std::string> problems() {
        Shots::OverlapCheck check;
        check.inspectScreen("picture");
        return check.problems();
    }

    SceneObject* canvas;
    SceneObject* label;
};

TEST_F(Overlaps, APartDrawnOverATextCoversIt) {
    // The sticker spans -100 to 20 across, over the middle of the caption, and is opaque. Its
    // parent was added to the canvas after the caption and is therefore drawn later, on top of it.
    addImage(addBox(*canvas, "Badge"), "Sticker", {}, at(-40, 0, 120, 60)).color = Color::hex(0xffffff);
    EXPECT_THAT(problems(), testing::ElementsAre("picture: Badge/Sticker covers Canvas/Caption"));
}

TEST_F(Overlaps, WhatLiesBelowSeenThroughOrBesideATextCoversNothing) {
    // A part of the text's own widget is drawn over it by design.
    addImage(*canvas, "Frame", {}, at(0, 0, 60, 60));
    // The last case lies on the caption's box, which spans -150 to 150, but covers just -150 to
    // -90, where the short word has no letters. The letters count, not the box.
    const struct {
        const char* name;
        Vec2 place;
        float alpha;
        bool below;
    } cases[] = {
        {"below", {0, 0}, 1, true},
        {"seen through", {0, 0}, 0.3f, false},
        {"beside", {0, 200}, 1, false},
        {"over the box beside the letters", {-120, 0}, 1, false},
    };
    for (const auto& each : cases) {
        SceneObject& box = addBox(*canvas, "Box");
        Image& image = addImage(box, each.name, {}, at(each.place.x, each.place.y, 60, 60));
        image.color = Color::hex(0xffffff, each.alpha);
        if (each.below)
            box.setSiblingIndex(0);
        EXPECT_THAT(problems(), testing::IsEmpty()) << each.name;
        // Hides this box so that it plays no part in the next round.
        box.setActive(false);
    }
}

TEST_F(Overlaps, AnIconThatTouchesItsCaptionIsFound) {
    // The caption lies over the middle of the button; the icon beside it, at a gap from its letters.
    SceneObject& button = addBox(*canvas, "Button", at(0, -200, 400, 90));
    button.add<Button>();
    const Text& caption = addText(button, "Caption", "Anmelden", TextStyle{.size = 40}, at(0, 0, 300, 60));
    const Rect ink = found(Shots::inkOf(caption)).box;
    const float scale = caption.rect().screenRect().size().x / 300;
    // The left edge of the letters, measured from the caption's centre. Ink is measured on the
    // screen, while at() takes layout units, so the distance is divided by the scale, found from
    // the caption's known width of 300.
    const float letters = (ink.min.x - caption.rect().screenRect().center().x) / scale;
    const struct {
        const char* name;
        float gap, y;
        bool touches;
    } cases[] = {
        {"touching", 0, 0, true},
        {"a hair apart", 2, 0, true},
        {"a clear gap apart", 12, 0, false},
        {"on another row", 0, 60, false},
    };
    for (const auto& each : cases) {
        // The icon is 50 wide and placed by its centre, so its right edge ends exactly the gap
        // away from the letters. If they began at -90, a gap of 12 would put the centre at -127
        // and the edge at -102. On the other row, 60 higher, a gap of 0 does no harm.
        SceneObject& icon = addImage(button, "Icon", {}, at(letters - each.gap - 25, each.y, 50, 50)).object();
        Shots::IconGapCheck check;
        check.inspectScreen("picture");
        EXPECT_EQ(!check.problems().empty(), each.touches) << each.name;
        icon.setActive(false);
    }
}

} // namespace
