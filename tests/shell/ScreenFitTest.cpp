/*
 * Checks how the picture adapts to screens of different shape: the camera to the board, windows
 * and menu canvases to the width, and single groups and bubbles to the edges. Most tests set
 * engine->screenWidth, and AspectRatioUtil::isPhone where it matters, then let the robot run so
 * that the code under test can react, and compare sizes and positions. The last test is apart from
 * this and checks which sprites an ImageReplacer picks.
 */
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shell/ImageReplacer.h"
#include "shell/menus/StandartMenu.h"
#include "shell/screen/AspectRatioUtil.h"
#include "shell/screen/DialogContainerRectController.h"
#include "shell/screen/UIRectMover.h"
#include "shell/screen/WindowFit.h"
#include "support/EngineTest.h"

namespace {

using ScreenFit = EngineTest;

TEST_F(ScreenFit, TheCameraSuitsTheBoardAndTheScreen) {
    // On phones the size depends on board and width: 9 by 9 needs 6.7 at 720 but 5.7 at 853. The
    // other screens keep 8 here and move the camera instead, up by 1 for 8 rows and not at all for
    // 9.
    const struct {
        int screenWidth;
        bool phone;
        int columns, rows;
        float size, y;
    } cases[] = {
        {720, true, 9, 9, 6.7f, 0},  {720, true, 7, 8, 5.24f, 0}, {853, true, 9, 9, 5.7f, 0},
        {853, true, 7, 8, 4.45f, 0}, {853, true, 7, 9, 5.24f, 0}, {720, false, 9, 8, 8, 1},
        {720, false, 9, 9, 8, 0},
    };
    Camera& camera = Camera::addMain();
    for (const auto& each : cases) {
        engine->screenWidth = each.screenWidth;
        AspectRatioUtil::isPhone = each.phone;
        AspectRatioUtil::SetupGameScreen(each.columns, each.rows, true, true);
        robot.wait(1);
        EXPECT_FLOAT_EQ(camera.orthographicSize, each.size);
        EXPECT_FLOAT_EQ(camera.object().position().y, each.y);
    }
}

TEST_F(ScreenFit, AResizeFitsTheCameraAsAStartAtTheNewSizeWould) {
    Camera& camera = Camera::addMain();
    AspectRatioUtil::isPhone = true;
    engine->screenWidth = Screen::MAX_WIDTH;
    AspectRatioUtil::SetupGameScreen(9, 9, true, true);
    robot.wait(1);
    // Goes down, up and down again, so a fit that built on the previous size would show. A width
    // of 800 gets the same 6.7 as the narrowest screen: the size does not slide evenly with the
    // width.
    for (const auto& [width, size] : {std::pair(Screen::MIN_WIDTH, 6.7f), {Screen::MAX_WIDTH, 5.7f}, {800, 6.7f}}) {
        engine->screenWidth = width;
        robot.step(1);
        EXPECT_FLOAT_EQ(camera.orthographicSize, size) << width;
    }
}

TEST_F(ScreenFit, AWindowGrowsOnA2To3ScreenInItsOwnShapeAndBackAtAnyOther) {
    Camera::addMain();
    AspectRatioUtil::isPhone = true;
    SceneObject& canvas = Canvas::create("Canvas", 0).object();
    SceneObject& window = addBox(canvas, "Window", at(0, 30, 670, 750));
    auto& menu = window.add<StandartMenu>();
    // A ribbon that juts out above the window, and a close button at its corner.
    addBox(window, "Ribbon", at(0, 400, 480, 110));
    // Its right edge lies at 330 + 45 = 375, while the window's own is at 335, so the window's
    // rectangle alone does not tell whether everything fits.
    addBox(window, "Close", at(330, 370, 90, 90));

    engine->screenWidth = Screen::MAX_WIDTH;
    WindowFit::enlargeOnWideScreen(window);
    menu.StartShowAnimation();
    robot.wait(1);
    // The scale at which the menu comes to rest after its opening animation. The resizes below
    // must return to it.
    const float grown = menu.restScale();
    EXPECT_GT(grown, 1.05f);
    EXPECT_FLOAT_EQ(window.localScale.x, window.localScale.y);
    // The growth comes from the scale alone; the layout size stays as it was built.
    EXPECT_EQ(window.rect().sizeDelta, Vec2(670, 750));
    // Joins the window with its parts, because the ribbon and the button stick out. Their common
    // box must lie on the screen and leave the top 205 free, with 0.1 for rounding.
    Rect all = window.rect().screenRect();
    for (const RectTransform* part : window.getAllInChildren<RectTransform>())
        all = all.around(part->screenRect());
    EXPECT_TRUE(Rect({}, Screen::size()).contains(all.min) && Rect({}, Screen::size()).contains(all.max));
    EXPECT_LE(all.max.y, Screen::HEIGHT - 205 + 0.1f);

    // Back at the narrow width the scale is exactly 1, and at the wide one it is the first value
    // again, so repeated resizes do not add up.
    for (const auto& [width, scale] : {std::pair(Screen::MIN_WIDTH, 1.f), {Screen::MAX_WIDTH, grown}}) {
        engine->screenWidth = width;
        robot.step(1);
        EXPECT_FLOAT_EQ(window.localScale.x, scale) << width;
    }
}

TEST_F(ScreenFit, TheMenusKeepTheScaleOfTheFirstStartAfterTheStartScreenReturns) {
    Camera::addMain();
    Canvas& canvas = Canvas::create("Menus", 0);
    engine->screenWidth = Screen::MAX_WIDTH;
    for (const bool phone : {false, true}) {
        AspectRatioUtil::isPhone = phone;
        WindowFit::scaleMenuCanvas(canvas);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1) << phone;
    }
    // A value that the resize must overwrite; if the canvas kept it, the check for 1 below would
    // fail.
    canvas.matchWidthOrHeight = 0.4f;
    engine->screenWidth = 780;
    robot.step(1);
    EXPECT_FLOAT_EQ(canvas.matchWidthOrHeight, 1);
}

TEST_F(ScreenFit, AGroupIsKeptWithinItsBand) {
    using enum UIRectMover::RectPosition;
    // The screen is 1280 high, so its top edge is at 640. The child reaches 50 above the centre of
    // the box: from 700 it is brought down to 640 - 128 - 50 = 462, from 0 up to 640 - 256 - 50 =
    // 334, and 400 already lies between the two and stays. Bottom mirrors this.
    const struct {
        UIRectMover::RectPosition edge;
        float from, to;
    } cases[] = {{Top, 700, 462}, {Top, 0, 334}, {Top, 400, 400}, {Bottom, -700, -462}, {Bottom, 0, -334}};
    SceneObject& canvas = Canvas::create("Canvas", 0).object();
    for (const auto& each : cases) {
        SceneObject& box = addBox(canvas, "Box", at(0, each.from, 100, 20));
        {
            Assembly assembly;
            auto& mover = box.add<UIRectMover>();
            mover.rectPosition = each.edge;
            // 128 and 256 on this screen.
            mover.topMinOffset = mover.bottomMinOffset = 62.4f;
            mover.topMaxOffset = mover.bottomMaxOffset = 124.8f;
            mover.childs.emplace_back(addBox(box, "Child", at(0, 0, 100, 100)));
        }
        robot.step(3);
        EXPECT_NEAR(box.rect().anchoredPosition.y, each.to, 0.1f);
    }
}

TEST_F(ScreenFit, ABubblePointsAtItsHeightUnlessItWouldLeaveTheScreen) {
    SceneObject& bubble = addBox(Canvas::create("Canvas", 0).object(), "Bubble", at(30, 0, 400, 400));
    auto& controller = bubble.add<DialogContainerRectController>();
    controller.pointer = addBox(bubble, "Pointer", at(0, -200, 10, 10));

    // A quarter of 1280 is 320, and the bubble fits there. At 0.9 the pointer would be at 1152 and
    // the top of the bubble, 400 higher, at 1552, so the bubble stops at the upper edge instead.
    controller.pointerY = 0.25f;
    robot.step(2);
    EXPECT_NEAR(controller.pointer->screenPosition().y, 320, 0.1f);
    controller.pointerY = 0.9f;
    robot.step(2);
    EXPECT_NEAR(bubble.rect().screenRect().max.y, 1280, 0.1f);
    EXPECT_NEAR(bubble.rect().anchoredPosition.x, 30, 0.1f);
}

TEST_F(ScreenFit, TheImageReplacerTakesOnlySpritesOfItsTexture) {
    SceneObject& root = SceneObject::create("Root");
    addImage(root.addChild("Row"), "Coin", "coin");
    auto& replacer = root.add<ImageReplacer>();
    replacer.roots = {root};
    replacer.NewSprites = {"heart", "coin"};

    // One capture spans both runs of Replace(), so the two expectations look for different
    // messages.
    const Log::Capture log;
    replacer.TextureFrom = "winter";
    replacer.Replace();
    EXPECT_TRUE(log.contains("Sprites unused"));
    replacer.TextureFrom = "";
    replacer.Replace();
    EXPECT_TRUE(log.contains("Find sprite: coin used in /Root/Row/Coin"));
}

} // namespace
