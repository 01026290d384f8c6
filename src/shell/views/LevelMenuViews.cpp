/*
 * Builds the menus around a level as trees of scene objects and gives each menu component
 * references to the parts it works on. A factory makes a panel under `parent`, puts the component
 * on that panel, then stores labels, stars, goal lists and buttons in its fields and, where there
 * are buttons, connects their clicks to it. The component has to exist before any handler can be
 * bound to it. Texts made with an empty caption show nothing until they are filled through those
 * fields. The lose menu's play-on sentence takes two steps: its parts are created once, and
 * arrangePlayOnSentence places them on each call.
 */
#include "shell/views/LevelMenuViews.h"

#include "platform/motion/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/ScrollView.h"
#include "shell/menus/level/LevelCompletedMenu.h"
#include "shell/menus/level/LevelGoalMenu.h"
#include "shell/menus/level/LevelLoseMenu.h"
#include "shell/menus/level/LevelWinMenu.h"
#include "shell/menus/level/LooseMenu.h"
#include "shell/menus/level/StartGameMenu.h"
#include "shell/views/GoalViews.h"
#include "shell/views/MenuFrame.h"

namespace {

// Used for the banner panels and for the goal lists inside them, so a list spans exactly the part
// of the band that is always in view.
constexpr float BANNER_WIDTH = 660;
/// The line of the play-on sentence within its container.
constexpr float SENTENCE_Y = 312;

/// Three stars in an arch, the middle one `size` across.
std::vector<Ref<Image>> addStars(SceneObject& parent, float y, float size) {
    // Filled from left to right: index 0 is the left star, 1 the middle one and 2 the right one.
    std::vector<Ref<Image>> stars;
    for (const float side : {-1.f, 0.f, 1.f}) {
        // With a size of 128 the outer stars are 102.4 across, 117.76 to either side of the middle
        // and 20.48 lower. They are turned by 14 and -14, so the arch is symmetrical.
        const float own = side == 0 ? size : size * 0.8f;
        Image& star =
            addImage(parent, "Star", "starOff", at(side * size * 0.92f, y - std::abs(side) * size * 0.16f, own, own));
        star.object().setAngle(side * -14);
        stars.emplace_back(star);
    }
    return stars;
}

// Only prepares the effect of a star being won. The clip is registered under STAR_CLIP and not
// played here, and the sparkles have `playOnEnable` off, so showing the menu does not set them off
// by itself.
void addStarBurst(SceneObject& star) {
    // The star grows from 0.3 to 1.4, dips to 0.92 and is back at 1 in the clip's last moment,
    // 0.45. The last key has to stay 1, or the star would be left at a wrong size.
    star.add<Animator>()
        .addClip(LevelCompletedMenu::STAR_CLIP, 0.45f)
        .scale(star, {{0, 0.3f}, {0.16f, 1.4f, Ease::OutQuad}, {0.32f, 0.92f}, {0.45f, 1}});
    star.addChild("Burst").add<ParticleSystem>(ParticleSettings{.sprites = {"sparkle"},
                                                                .colors = {Kit::GOLD, Color(), Color::hex(0xffe680)},
                                                                .burst = 22,
                                                                .lifetime = {0.5f, 0.9f},
                                                                .size = {24, 52},
                                                                .endScale = 0.3f,
                                                                .speed = {180, 420},
                                                                .spin = {-200, 200},
                                                                .drag = 0.9f,
                                                                .playOnEnable = false},
                                               SortingLayer::TopLayer);
}

// Drops sweets from a wide, flat strip 700 above the parent's middle, spread 15 degrees to either
// side of 270. At a rate of 14 and a lifetime of up to 3.2, about 45 sweets exist at once, which
// is the number to watch when raising either value.
void addSweetsShower(SceneObject& parent) {
    parent.addChild("Shower", {0, 700, 0})
        .add<ParticleSystem>(ParticleSettings{.sprites = {"candy0", "candy1", "candy2", "candy3", "candy4", "candy5"},
                                              .rate = 14,
                                              .lifetime = {2.6f, 3.2f},
                                              .size = {36, 64},
                                              .speed = {260, 420},
                                              .direction = {255, 285},
                                              .rotation = {0, 360},
                                              .spin = {-160, 160},
                                              .area = {860, 40},
                                              .fadeOut = 0.15f},
                             SortingLayer::GameUI);
}

void addPictureSentence(LevelLoseMenu& menu, float y) {
    // The parts sit SENTENCE_Y above this container, so the container goes that far below `y`: for
    // -46 it lies at -358. The scale shrinks the offset too, from 312 to 293.28, which puts the
    // parts at about -65 in the panel.
    SceneObject& line = addBox(menu.object(), "SentenceWithPictures", at(0, y - SENTENCE_Y, 0, 0));
    line.setScale(0.94f);
    const TextStyle style = Kit::body(34);
    menu.buyBoostersWithImgContainer = line;
    // Both labels and the first picture get no place here, because theirs depends on the number of
    // pictures. arrangePlayOnSentence has to run before the sentence is shown.
    menu.buyBoosterWithImgLabelStart = addText(line, "Start", "", style.aligned(Anchor::Right), {});
    menu.buyBoosterWithImgLabelEnd = addText(line, "End", "", style.aligned(Anchor::Left), {});
    menu.buyBoosterImg1 = addIcon(line, "Picture1", {}, {});
    menu.buyBoosterImg2 = addIcon(line, "Picture2", {}, at(82, SENTENCE_Y, 60, 60));
    // The first plus is only ever moved sideways, so its height and size are settled here. The
    // second plus and the second picture appear in the two-picture layout alone and keep these
    // places.
    menu.plusRect = addIcon(line, "Plus1", "plusMark", at(0, SENTENCE_Y, 34, 34)).object();
    menu.plusRect1 = addIcon(line, "Plus2", "plusMark", at(31, SENTENCE_Y, 34, 34)).object();
}

} // namespace

// The panel itself becomes the menu's object, and the ribbon's text becomes its level name.
StartGameMenu& makeStartGameMenu(SceneObject& parent) {
    Assembly assembly;
    const Kit::Window window = Kit::addWindow(parent, "", at(0, 30, 670, 750));
    SceneObject& panel = window.panel;
    auto& menu = addMenuTo<StartGameMenu>(window, "StartGameMenu");
    menu.levelName = window.title;
    menu.stars = addStars(panel, 252, 128);
    menu.starOn = "starOn";
    menu.starOff = "starOff";
    menu.targetScore = addText(panel, "BestScore", "", Kit::body(28), at(0, 164, 560, 40));

    SceneObject& goal = Kit::addInset(panel, "Goal", at(0, 78, 590, 116)).object();
    menu.targetDescription = addText(goal, "Description", "", Kit::plain(36).wrapped(), fill(20, 10));

    menu.selectBoostersLabel = addText(panel, "BoostersLabel", "", Kit::body(26), at(0, -16, 560, 40));
    // Five cells of 112 with gaps of 6 take 584 of the row's 600 units, so a sixth booster no
    // longer fits without scrolling. The cells belong in the row's content, which is what the grid
    // arranges.
    ScrollView& row = addScrollView(panel, "Boosters", at(0, -108, 600, 140), true);
    auto& grid = row.content->add<GridLayout>(Vec2(112, 112), Vec2(6, 0));
    grid.padding = {8, 0};
    grid.align = Anchor::Left;
    menu.scrollRect = row;

    Button& play = Kit::addButton(panel, "PlayButton", "%playBtn%", atBottom(0, 112, 380, 116)).button;
    play.onClick.add(&menu, &StartGameMenu::PlayButtonAction);
    Kit::pulse(play.object());
    menu.playBtn = play.object();
    // Needs the finished menu, since it puts the button on the menu's object and binds it to
    // StartCloseAnimation.
    addPlainCloseButton(menu);
    return menu;
}

LevelGoalMenu& makeLevelGoalMenu(SceneObject& parent) {
    Assembly assembly;
    const Kit::Window window = Kit::addBanner(parent, "", at(0, 0, BANNER_WIDTH, 420));
    auto& menu = addMenuTo<LevelGoalMenu>(window, "LevelGoalMenu");
    menu.levelName = window.title;
    // Looked up by the name that Kit::addBanner gives the band, so the two have to change
    // together.
    menu.backgroundImage = window.panel.findChild("Background");
    menu.objectivesContainer = GoalViews::addList(window.panel, at(0, -10, BANNER_WIDTH, 300));
    return menu;
}

// Builds its panel by hand instead of through Kit::addBanner, because this band has no ribbon and
// has rays, sweets and a stage that are created ahead of its background.
LevelWinMenu& makeLevelWinMenu(SceneObject& parent) {
    Assembly assembly;
    SceneObject& panel = addBox(parent, "LevelWinMenu", at(0, -90, BANNER_WIDTH, 300));
    auto& menu = panel.add<LevelWinMenu>();

    SceneObject& behind = addBox(panel, "Behind");
    // A canvas of its own puts the rays in the GameUI layer, the same one as the shower, instead
    // of the layer of the surrounding menu canvas.
    Canvas::addTo(behind, SortingLayer::GameUI);
    Kit::addRays(behind, at(0, 300, 900, 900));
    addSweetsShower(panel);
    // The heroine has a fixed place and size on her stage; this stands her on the band's top edge.
    menu.stage = panel.addChild("Stage", {0, -490, 0});
    menu.stage->setScale(2.2f);

    // The negative margin stretches the band 200 units past the panel on either side, from 660 to
    // 1060, so its ends stay out of sight on wide screens.
    menu.backgroundImage = addImage(panel, "Background", "panel", fill(-200, 0)).object();
    menu.desc = addText(panel, "Description", "", Kit::plain(44).colored(Kit::CARAMEL), at(0, -62, 620, 64));
    menu.scoreText = addText(panel, "Score", "", Kit::outlined(92).colored(Kit::GOLD), at(0, 40, 640, 130));
    // Taken after the score has been placed, so it records the resting position. Reading it any
    // earlier would miss that place.
    menu.movesOriginPosition = menu.scoreText->object().localPosition();
    return menu;
}

LevelCompletedMenu& makeLevelCompletedMenu(SceneObject& parent) {
    Assembly assembly;
    const Kit::Window window = Kit::addWindow(parent, "", at(0, 0, 660, 720));
    SceneObject& panel = window.panel;
    auto& menu = addMenuTo<LevelCompletedMenu>(window, "LevelCompletedMenu");
    menu.levelName = window.title;

    menu.starsContainer = addBox(panel, "Stars", at(0, 85, 540, 220));
    // Added before the stars so that it comes first among the container's children and lies behind
    // them.
    Kit::addRays(*menu.starsContainer, at(0, 0, 420, 420), Kit::GOLD.withAlpha(0.6f));
    menu.stars = addStars(*menu.starsContainer, 10, 196);
    // The clip and the sparkles go on the same objects that `menu.stars` refers to, so a star's
    // index also finds its effect.
    for (const Ref<Image>& star : menu.stars)
        addStarBurst(star->object());
    menu.starOn = "starOn";
    menu.starOff = "starOff";
    menu.levelCompletedText = addText(panel, "Headline", "", Kit::plain(44), at(0, -108, 560, 60).from(Anchor::Top));

    menu.scoresContainer = Kit::addPlate(panel, "Score", at(0, -112, 540, 104));
    menu.resultScoreTitle = addText(*menu.scoresContainer, "Value", "", Kit::outlined(50), fill(20, 12));

    // This button and Next are created at the same place, and the menu holds both objects. Moving
    // one of them here does not move the other.
    const auto social = Kit::addButton(panel, "SocialButton", "", atBottom(0, 108, 268), Kit::Tint::Blue);
    social.button.onClick.add(&menu, &LevelCompletedMenu::FacebookButtonAction);
    // The caption keeps a gap from the icon when a long word fills its box.
    social.label.rect().place(at(34, 5, 160, 64));
    // Within the 268 wide button the caption spans -46 to 114 and the icon -114 to -62, which
    // leaves a gap of 16. A long caption may shrink to half of 36, that is 18, before it runs out
    // of room.
    social.label.style.size = 36;
    social.label.style.minScale = 0.5f;
    addIcon(social.button.object(), "Icon", "iconFriends", at(-88, 5, 52, 52));
    menu.fbButton = social.button.object();
    menu.fbButtonText = social.label;

    Button& next = Kit::addButton(panel, "NextButton", "%nextBtn%", atBottom(0, 108, 268)).button;
    next.onClick.add(&menu, &LevelCompletedMenu::NextButtonAction);
    Kit::pulse(next.object());
    menu.nextButton = next.object();
    // No close button: the window is left through Next, which goes on to the next level's start menu.
    return menu;
}

LevelLoseMenu& makeLevelLoseMenu(SceneObject& parent) {
    Assembly assembly;
    const Kit::Window window = Kit::addBanner(parent, "", at(0, 0, BANNER_WIDTH, 600));
    SceneObject& panel = window.panel;
    auto& menu = addMenuTo<LevelLoseMenu>(window, "LevelLoseMenu");
    menu.headLabel = window.title;
    menu.backgroundImage = panel.findChild("Background");
    menu.objectivesContainer = GoalViews::addList(panel, at(0, 124, BANNER_WIDTH, 196));
    // The plain sentence and the one with pictures are both created, for the same spot. They are
    // alternatives, and the menu holds references to both.
    menu.buyBoosterWithoutImgText = addText(panel, "Sentence", "", Kit::body(38), at(0, -46, 640, 110));
    addPictureSentence(menu, -46);

    // Sends a button's click to the menu's single handler along with an id. `id` is captured by
    // value because the parameter is gone by the time of the click, while `menu` refers to the
    // component itself and stays valid for as long as that lives.
    const auto report = [&menu](Button& button, int id) -> SceneObject& {
        button.onClick.add(&menu, [&menu, id] { menu.btnTouchedHandler(id); });
        return button.object();
    };
    const auto buy = Kit::addButton(panel, "BuyButton", "", atBottom(0, 116, 500, 116));
    // The caption moves left to make room for the coin: it ends at 143, and the coin's middle is
    // at 182.
    buy.label.rect().place(at(-32, 6, 350, 76));
    addImage(buy.button.object(), "Coin", "coin", Vec2(182, 6));
    Kit::pulse(buy.button.object());
    menu.priceText = buy.label;
    menu.buyButton = report(buy.button, LevelLoseMenu::PLAY_ON_BTN);
    menu.tryAgainBtn = report(Kit::addButton(panel, "EndGameButton", "%nextBtn%", atBottom(0, 170, 380, 116)).button,
                              LevelLoseMenu::END_GAME_BTN);
    // Closing the window reports the same id as the end-game button, so both go through one path
    // in the handler.
    report(Kit::addCloseButton(panel), LevelLoseMenu::END_GAME_BTN);
    return menu;
}

// Can be called again at any time, since each branch sets every value that the other one changes.
// Both layouts read label, plus, picture, label, with a second plus and picture before the last
// label if there are two.
void arrangePlayOnSentence(LevelLoseMenu& menu, bool twoPictures) {
    const auto put = [](const Ref<Graphic>& part, float x, float width, float height) {
        part->rect().place(at(x, SENTENCE_Y, width, height));
    };
    menu.buyBoosterImg2->object().setActive(twoPictures);
    menu.plusRect1->setActive(twoPictures);
    if (twoPictures) {
        // From left to right the parts span -353.2 to -93.2, -89 to -55, -50 to 10, 14 to 48, 52
        // to 112 and 120 to 350. Scaled by 0.94, the row just about fills the 660 wide band.
        put(menu.buyBoosterWithImgLabelStart, -223.2f, 260, 68);
        menu.plusRect->rect().anchoredPosition.x = -72;
        put(menu.buyBoosterImg1, -20, 60, 60);
        put(menu.buyBoosterWithImgLabelEnd, 235, 230, 68);
    } else {
        // With one picture there is room to draw it at 100 instead of 60. The parts then span
        // -352.5 to -57.5, -50.5 to -16.5, -14 to 86 and 95.5 to 350.5.
        put(menu.buyBoosterWithImgLabelStart, -205, 295, 68);
        menu.plusRect->rect().anchoredPosition.x = -33.5f;
        put(menu.buyBoosterImg1, 36, 100, 100);
        put(menu.buyBoosterWithImgLabelEnd, 223, 255, 68);
    }
}

// The title is fixed, so it is given as a text id here instead of being kept in a field. Try Again
// and the close button are bound to different methods, so retrying and leaving stay separate.
LooseMenu& makeLooseMenu(SceneObject& parent) {
    Assembly assembly;
    const Kit::Window window = Kit::addBanner(parent, "%loseMenuTitle%", at(0, 0, BANNER_WIDTH, 660));
    auto& menu = addMenuTo<LooseMenu>(window, "LooseMenu");
    menu.backgroundImage = window.panel.findChild("Background");
    addIcon(window.panel, "Picture", "heartBroken", at(0, 176, 170, 170));
    menu.objectivesContainer = GoalViews::addList(window.panel, at(0, -20, BANNER_WIDTH, 196));
    Button& again = Kit::addButton(window.panel, "TryAgainButton", "%tryAgainBtn%", atBottom(0, 116, 420, 116)).button;
    again.onClick.add(&menu, &LooseMenu::TryAgain);
    Kit::pulse(again.object());
    addPlainCloseButton(menu);
    return menu;
}
