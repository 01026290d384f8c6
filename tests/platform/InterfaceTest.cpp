/*
 * Drives the interface through the robot's finger and checks placement, clicks, scrolling,
 * layouts, text and the dialog. The fixture gives each test a canvas, the middle of the screen and
 * one click counter that buttons and colliders share. Most tests first try what must not click,
 * expect zero, and end with a tap that must count, which shows that the target did work.
 */
#include "platform/core/Flaws.h"
#include "platform/core/Strings.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/YesNoDialog.h"
#include "support/EngineTest.h"

namespace {

// The members are set up after EngineTest has been built, so the canvas and the screen size can
// rely on it.
class Interface : public EngineTest {
protected:
    Button& addCountingButton(SceneObject& parent, const Place& place) {
        Button& button = addImage(parent, "Button", "buttonGreen", place).object().add<Button>();
        // The button is named as the owner of its own handler, so the handler does not outlast it.
        button.onClick.add(&button, [this] { ++clicks; });
        return button;
    }

    SceneObject& canvas = Canvas::create("Canvas", 1).object();
    const Vec2 middle = Screen::size() / 2.f;
    int clicks = 0;
};

TEST_F(Interface, AnchoredBoxesKeepTheirScreenPlaceUnderAnyCamera) {
    SceneObject& corner = addBox(canvas, "Corner", at(-60, -40, 100, 50).from(Anchor::TopRight));
    Camera& camera = Camera::main();
    camera.object().setLocalPosition({3, 120, -7});
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        // The offsets -60 and -40 are taken from the top right corner, which on a screen of 720 by
        // 1280 gives 660 and 1240. The moved camera must not shift this in either projection.
        EXPECT_NEAR(glm::distance(corner.screenPosition(), Vec2(660, 1240)), 0, 0.05f);
        EXPECT_NEAR(glm::distance(corner.rect().screenRect().size(), Vec2(100, 50)), 0, 0.05f);
        EXPECT_NEAR(glm::distance(Vec2(camera.worldToScreen(camera.screenToPlane({10, 20}, 2))), Vec2(10, 20)), 0,
                    0.05f);
    }
}

TEST_F(Interface, AButtonNeedsAPressAndAReleaseOnItselfAndNothingAbove) {
    Button& button = addCountingButton(canvas, at(0, 0, 200, 100));
    // The first drag presses on the button and lets go outside, the second the other way round.
    // Neither is a click.
    robot.drag(middle, middle + Vec2(300, 0));
    robot.drag(middle + Vec2(300, 0), middle);
    button.interactable = false;
    robot.tap(middle);
    // A finger that was down before the button could be pressed, or while it was hidden, meant something else.
    robot.press(middle);
    // The button becomes pressable between press and release, so the release alone must not count.
    button.interactable = true;
    robot.release(middle);
    EXPECT_EQ(clicks, 0) << "pressed before it could be";
    robot.press(middle);
    button.object().setActive(false);
    // The frame in between lets the interface run while the button is hidden under the finger.
    robot.step();
    button.object().setActive(true);
    robot.release(middle);
    EXPECT_EQ(clicks, 0) << "hidden and shown again under the finger";
    auto& mask = addBox(Canvas::create("Above", 2).object(), "Mask").add<HoleMask>();
    // The mask is on a canvas of higher order and takes the finger, so the button below gets
    // nothing until a hole is cut over it.
    mask.raycastTarget = true;
    robot.tap(middle);
    EXPECT_EQ(clicks, 0);

    mask.holes = {button.object().rect().screenRect()};
    // Both halves of a quick click may arrive within one frame.
    engine->pushPointer(middle, true);
    engine->pushPointer(middle, false);
    // Press and release were queued without a frame between them; the frames run here must turn
    // them into one click.
    robot.step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, TheInterfaceShieldsColliders) {
    auto& collider = SceneObject::create("Thing").add<Collider>(Vec2(4, 4));
    collider.onClick.add(&collider, [this] { ++clicks; });
    // The shade covers 50 pixels to each side of the middle. The tap at 0 hits the shade, the one
    // at 250 misses the collider, and the one at 150 is past the shade and still on the collider.
    addShade(canvas, "Shade", {}, at(0, 0, 100, 100));
    robot.tap(middle);
    robot.tap(middle + Vec2(250, 0));
    EXPECT_EQ(clicks, 0);
    robot.tap(middle + Vec2(150, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, AScrollViewClipsDragsWithoutClickingAndSpringsBack) {
    ScrollView& view = addScrollView(canvas, "List", at(0, 0, 300, 300));
    // The content grows with its children: five buttons of 100 make 500 in a view of 300, so it
    // can scroll by 200.
    view.content->add<StackLayout>(StackLayout::Vertical).fitToChildren = true;
    for (int i = 0; i < 5; ++i) {
        addCountingButton(*view.content, at(0, 0, 300, 100));
    }
    robot.step();
    // This point lies 50 below the view's lower edge, where the fourth button would be if it were
    // not clipped.
    robot.tap(middle - Vec2(0, 200));
    // The drag of 500 goes far past the 200 available, so the content has to spring back. It also
    // starts on a button, which must not take it for a click.
    robot.drag(middle, middle + Vec2(0, 500));
    robot.wait(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(view.content->rect().anchoredPosition.y, 200, 0.01f);
    robot.tap(*view.content->children().back());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, AGridCentresItsLastRowAndASliderFollowsTheFinger) {
    SceneObject& grid = addBox(canvas, "Grid", at(0, 300, 250, 400));
    // Two cells and a gap take 220 of the width of 250, and three would need 340. So the third
    // cell gets a row of its own and is centred at x = 0.
    grid.add<GridLayout>(Vec2(100, 100), Vec2(20, 20));
    for (int i = 0; i < 3; ++i) {
        addBox(grid, "Cell");
    }
    auto& slider = addShade(canvas, "Slider", {}, at(0, 0, 400, 40)).object().add<Slider>();
    slider.interactable = true;
    robot.drag(middle, middle + Vec2(100, 0));
    EXPECT_EQ(grid.children()[0]->localPosition(), Vec3(-60, 60, 0));
    EXPECT_EQ(grid.children()[2]->localPosition(), Vec3(0, -60, 0));
    // The slider is 400 wide and centred, so 100 right of the middle is 300 / 400 = 0.75.
    EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
}

TEST_F(Interface, TextWrapsShrinksTakesMarkupAndReportsOverflow) {
    const TextLayout wrapped("one <color=#FF000080>two</color> <x>", {.size = 40, .wrap = true}, {100, 200});
    // Plain spaces and the colour tags make no glyphs, but the unknown tag <x> is kept as text: 3
    // + 3 + 3 = 9.
    ASSERT_EQ(wrapped.glyphs.size(), 9u);
    EXPECT_EQ(wrapped.size, 40);
    EXPECT_LT(wrapped.glyphs[3].position.y, wrapped.glyphs[2].position.y);
    EXPECT_EQ(wrapped.glyphs[3].color, Color::bytes(255, 0, 0, 128));
    EXPECT_FALSE(wrapped.glyphs[6].color);
    // However wide the box, every plain space ends a line, and a no-break space keeps its two sides together.
    const TextLayout captioned("Score: 1\u00A0920", {.size = 40, .breakAtSpaces = true}, {1000, 200});
    // The no-break space does count as a glyph here: 6 for the caption, then 1, the space and
    // three digits make 11.
    ASSERT_EQ(captioned.glyphs.size(), 11u);
    EXPECT_LT(captioned.glyphs[6].position.y, captioned.glyphs[5].position.y);
    EXPECT_EQ(captioned.glyphs[10].position.y, captioned.glyphs[6].position.y);

    Text& text = addText(canvas, "Label", "Bonbon Trail", {.size = 40}, at(0, 0, 180, 50));
    // Empties the list of flaws, so that the next take() tells only of the drawing in between.
    Flaws::take();
    Robot::drawNowhere();
    EXPECT_TRUE(Flaws::take().empty());
    // Twice the text in the same box no longer fits, which must be reported as one flaw.
    text.text += text.text;
    Robot::drawNowhere();
    EXPECT_EQ(Flaws::take().size(), 1u);

    // The tag keeps its small letters, one ß becomes two letters, and the stray byte, which is not
    // valid UTF-8, becomes the replacement character.
    EXPECT_EQ(Strings::toUpper("ёж <color=#ffba2dff>süß</color>\xff"), "ЁЖ <color=#ffba2dff>SÜSS</color>\uFFFD");
}

TEST_F(Interface, TheYesNoDialogBlocksAndAnswersOnce) {
    addCountingButton(canvas, fill());
    std::vector<bool> answers;
    for (int i = 0; i < 2; ++i) {
        // Asked twice, yet one tap must give one answer and leave no dialog open.
        askYesNo({"Title", "Sure?", "Yes", "No"}, unowned<bool>([&](bool yes) { answers.push_back(yes); }));
    }
    // The counting button fills the canvas, so this tap in the corner would click it if the dialog
    // let it through.
    robot.tap({10, 10});
    ASSERT_TRUE(robot.tap("DialogNo"));
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(SceneObject::find("YesNoDialog"));
}

} // namespace
