/*
 * Creates the start-up scene in code: a camera, the start canvas with logo, play buttons and
 * heroine, the intro and the loading bar on canvases of their own, and the Main object that is
 * given the server address. The helpers build one part each and return its component, and
 * buildPreloaderScene links them. StartScreen holds the intro and the tester panel, while Main
 * holds the start screen and the loading indicator. The start canvas comes first, since its parts
 * are created under it, and Main comes last, when all it refers to exists.
 */
#include "shell/views/PreloaderScene.h"

#include "meta/comics/characters/GirlController.h"
#include "meta/comics/views/CharacterViews.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Slider.h"
#include "shell/startup/IntroScene.h"
#include "shell/startup/LoadingIndicator.h"
#include "shell/startup/LogoController.h"
#include "shell/startup/Main.h"
#include "shell/startup/StartScreen.h"
#include "shell/views/MenuFrame.h"

namespace {

constexpr Color INTRO_COLOR = Color::hex(0x522786);
// Used both for the fade and as the intro's own delay, so the pictures and the logo start from the
// same moment.
constexpr float INTRO_DELAY = 0.1f;
constexpr float INTRO_TIME = 1.7f;

/// The intro rises out of a plain colour, so the window's first frame waits for no picture.
void fadeInWithLogo(SceneObject& object) {
    // Has to be cleared at once and not by the tween, which only begins after the delay. Otherwise
    // the object would be fully visible for the first 0.1 and then vanish. It is opaque again at
    // 0.4.
    object.opacity = 0;
    tweenOpacity(object, 1, 0.3f).delay(INTRO_DELAY);
}

IntroScene& addIntro() {
    // Order 1 in the Overlay layer. The loading indicator takes order 2 in the same layer, so the
    // bar stays visible on top of the intro.
    SceneObject& canvas = Canvas::create("Intro", SortingLayer::Overlay, 1).object();
    addShade(canvas, "Cover", INTRO_COLOR);
    Image& backdrop = addImage(canvas, "Background", "introBackground");
    backdrop.backdrop = true;
    fadeInWithLogo(backdrop.object());
    SceneObject& logo = addImage(canvas, "IntroLogo", "introLogo", Vec2(0, 40)).object();
    auto& animator = logo.add<Animator>();
    animator.defaultClip = "Appear";
    // The logo springs up to full size by 0.5 while its swing dies down to 0 at 1.3, then keeps
    // growing slowly to 1.08 until the clip ends. The last scale key uses INTRO_TIME, so the
    // growth fills the clip whatever its length.
    animator.addClip("Appear", INTRO_TIME)
        .scale(logo, {{0, 0}, {0.5f, 1, Ease::OutBack}, {INTRO_TIME, 1.08f}})
        .angle(logo, {{0, -30}, {0.5f, 5}, {0.9f, -3}, {1.3f, 0}});
    // Hidden until it is activated through `intro.logo`, so it does not appear over the cover
    // before its time.
    logo.setActive(false);

    auto& intro = canvas.add<IntroScene>();
    intro.logo = logo;
    intro.delay = INTRO_DELAY;
    intro.animationTime = INTRO_TIME;
    return intro;
}

LoadingIndicator& addLoadingIndicator() {
    SceneObject& canvas = Canvas::create("LoadingIndicator", SortingLayer::Overlay, 2).object();
    fadeInWithLogo(canvas);
    SceneObject& track = addImage(canvas, "Bar", "barTrack", atBottom(0, 110, 500, 36)).object();
    auto& bar = track.add<Slider>();
    // The fill lives in a box inset by 4, so even a full bar of 492 by 28 leaves the rim of the
    // 500 by 36 track visible.
    bar.fillBox = addImage(addBox(track, "FillArea", fill(4, 4)), "Fill", "barFill", fill()).object();

    auto& indicator = canvas.add<LoadingIndicator>();
    indicator.loadingProgreessBar = bar;
    indicator.loadingProgreessText = addText(canvas, "Progress", "", Kit::outlined(34), atBottom(0, 164, 600, 52));
    return indicator;
}

Button& addLogo(SceneObject& canvas) {
    Button& logo = Kit::addImageButton(canvas, "Logo", "logoEn", at(0, -270, 640, 360).from(Anchor::Top));
    // Pressing changes the scale and the clip below changes only the vertical offset, so the two
    // do not disturb each other.
    logo.pressedScale = 0.98f;
    logo.object().add<LogoController>("logoEn", "logoRu");
    auto& animator = logo.object().add<Animator>();
    animator.defaultClip = "Float";
    // Rises by 14 and returns to 0. The first and the last key have to match, or the loop would
    // jump every 4 seconds.
    animator.addClip("Float", 4).offsetY(logo.object(), {{0, 0}, {2, 14}, {4, 0}}).loop();
    return logo;
}

TesterPanel& addTesterPanel(SceneObject& canvas) {
    // The component sits on an outer box and the visible panel is its child. Hiding the panel
    // therefore leaves the component's own object active, ready to receive the clicks on the logo.
    auto& tester = addBox(canvas, "Tester").add<TesterPanel>();
    SceneObject& panel = addImage(tester.object(), "TesterPanel", "hudPanel", at(0, 90, 680, 250)).object();
    Canvas::addTo(panel, SortingLayer::Dimming, -1);
    tester.panel = panel;
    tester.UID = addText(panel, "UID", "", Kit::plain(24), at(0, 80, 630, 40));

    // Three buttons of 206 at -212, 0 and 212 leave gaps of 6 and end at 315, inside the panel's
    // half width of 340. Capturing by reference is fine because the lambda is only called within
    // this function.
    const auto addAction = [&](const char* name, const char* caption, float x, void (TesterPanel::*action)()) {
        Kit::addButton(panel, name, caption, at(x, 14, 206, 72), Kit::Tint::Orange).button.onClick.add(&tester, action);
    };
    addAction("ClearDataButton", "%testerClearData%", -212, &TesterPanel::ClearDataAction);
    addAction("ClearAssetsButton", "%testerClearCache%", 0, &TesterPanel::CleanCache);
    addAction("ReloadButton", "%testerReload%", 212, &TesterPanel::RetryHandler);

    SceneObject& box = Kit::addInset(panel, "TestServerToggle", at(-130, -64, 60, 60)).object();
    auto& toggle = box.add<Toggle>();
    toggle.checkMark = addIcon(box, "Mark", "checkMark", fill(4, 4)).object();
    toggle.onValueChanged.add(&tester, &TesterPanel::TestServerToggleValueChanged);
    tester.testServerToggle = toggle;
    Kit::addLabel(panel, "ToggleLabel", "%testerTestServer%", Kit::plain(30).aligned(Anchor::Left),
                  at(100, -64, 370, 50));
    panel.setActive(false);
    return tester;
}

// A set is a box that can be shown or hidden as a whole, and it starts hidden. Each call appends
// the button's icon and label to `playButtons`, so the order of the calls decides the index: 0 for
// the first set, 1 for the second.
SceneObject& addButtonSet(StartScreen& screen, const char* name, const char* caption, const Place& place,
                          Kit::Tint tint) {
    SceneObject& set = addBox(screen.object(), name);
    const auto play = Kit::addButton(set, "PlayButton", caption, place, tint);
    play.button.onClick.add(&screen, &StartScreen::Play);
    SceneObject& icon =
        addImage(play.button.object(), "SocialIcon", "iconFriends", at(100, 5, 64, 64).from(Anchor::Left)).object();
    screen.playButtons.push_back({icon, play.label.object()});
    set.setActive(false);
    return set;
}

StartScreen& addStartScreen(SceneObject& canvas) {
    auto& screen = addBox(canvas, "StartScreen").add<StartScreen>();
    screen.playButtonsSet1 =
        addButtonSet(screen, "PlayButtonsSet1", "%playBtn%", atBottom(0, 200, 460, 128), Kit::Tint::Green);
    // Found by the name given in addButtonSet, and dereferenced without a check, so the name has
    // to be the same in both places.
    Kit::pulse(*screen.playButtonsSet1->findChild("PlayButton"));

    SceneObject& guestSet =
        addButtonSet(screen, "PlayButtonsSet2", "%signInAndPlayBtn%", atBottom(0, 122, 460, 92), Kit::Tint::Blue);
    screen.playButtonsSet2 = guestSet;
    screen.bonusText = addText(guestSet, "BonusText", "", Kit::outlined(26), atBottom(0, 48, 660, 40));
    // This button is made outside addButtonSet, so it has no entry in `playButtons`. It lies above
    // the sign-in button: one spans 180 to 296 from the bottom, the other 76 to 168.
    const auto guest = Kit::addButton(guestSet, "GuestButton", "", atBottom(0, 238, 460, 116));
    guest.button.onClick.add(&screen, &StartScreen::PlayAsGuest);
    Kit::pulse(guest.button.object());
    screen.playAsGuestText = guest.label;

    SceneObject& spot = addBox(canvas, "GirlSpot", atBottom(-150, 335, 0, 0));
    addImage(spot, "Shadow", "characterShadow", Vec2(0, 4));
    // A fully transparent shade serves as the heroine's touch area. It is 220 wide and reaches
    // from 10 to 390 above the spot, so it has to be adjusted by hand if her size or place
    // changes.
    addShade(spot, "Girl", Color().withAlpha(0), at(0, 200, 220, 380))
        .object()
        .add<Button>()
        .onClick.add(&screen, &StartScreen::JumpGirl);
    screen.girl = makeGirl(spot, 1);
    screen.girl->object().setScale(105);
    // Puts her in the GameUI layer instead of the Default layer of the start canvas.
    screen.girl->customLayer = true;
    screen.girl->customLayerName = SortingLayer::GameUI;
    return screen;
}

} // namespace

void buildPreloaderScene(const std::string& serverUrl) {
    Camera::addMain();
    SceneObject& canvas = Canvas::create("StartCanvas", SortingLayer::Default).object();
    addImage(canvas, "Background", "startBackground").backdrop = true;
    Button& logo = addLogo(canvas);

    StartScreen& screen = addStartScreen(canvas);
    screen.intro = addIntro();
    screen.testerPanel = addTesterPanel(canvas);
    // The logo is built before the tester panel exists, so its click can only be connected here.
    logo.onClick.add(screen.testerPanel.get(), &TesterPanel::LogoClick);

    LoadingIndicator& indicator = addLoadingIndicator();
    auto& main = SceneObject::create("Main").add<Main>(serverUrl);
    // Both references are set after the constructor has returned, so code in Main's constructor
    // cannot rely on them.
    main.loadingIndicator = indicator;
    main.startScreen = screen;
}
