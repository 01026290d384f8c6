/*
 * Builds the dialogs and the two full-screen waiting covers in code. Each maker lays out pictures,
 * texts and buttons under the given parent, adds the component that runs the dialog, connects the
 * clicks to its methods and hands it the parts it works with later. Captions in percent signs are
 * keys that get localized, while texts left empty belong to parts that the component holds. The
 * order of creation matters where parts overlap, since later ones are drawn over earlier ones.
 */
#include "shell/views/DialogViews.h"

#include "platform/motion/Animator.h"
#include "platform/ui/Modal.h"
#include "services/store/RewardContainer.h"
#include "services/views/ServiceViews.h"
#include "shell/menus/dialogs/AlertMenu.h"
#include "shell/menus/dialogs/ErrorMenu.h"
#include "shell/menus/dialogs/LongResponseAlert.h"
#include "shell/menus/dialogs/NoLivesMenu.h"
#include "shell/menus/dialogs/QuitMenu.h"
#include "shell/menus/dialogs/RateUsMenu.h"
#include "shell/menus/dialogs/RewardedAdMenu.h"
#include "shell/navigation/LoadingTokens.h"
#include "shell/navigation/SceneLoadController.h"
#include "shell/screen/WindowFit.h"
#include "shell/views/MenuFrame.h"

namespace {

// A box as large as the panel, under the name that WindowFit defines. Dialogs put their body in
// here and leave the ribbon and the close button on the panel itself.
SceneObject& addGrowingContents(const Kit::Window& window) {
    const Vec2 size = window.panel.rect().size();
    return addBox(window.panel, WindowFit::CONTENTS, at(0, 0, size.x, size.y));
}

/// A picture on slowly turning rays.
SceneObject& addShowpiece(SceneObject& panel, Sprite picture, float y, float size, Color rays = Kit::GOLD) {
    // Added before the picture, so that the rays lie behind it. They are 1.7 times its size: a
    // picture of 190 gets rays of 323.
    Kit::addRays(panel, at(0, y, size * 1.7f, size * 1.7f), rays.withAlpha(0.7f));
    SceneObject& icon = addIcon(panel, "Picture", picture, at(0, y, size, size)).object();
    Kit::pulse(icon);
    // Returned so that a caller can add parts that belong to the picture, such as the number of
    // lives on the heart.
    return icon;
}

/// Three sweets on a carousel, seen from the side.
SceneObject& addLoadingTokens(SceneObject& parent) {
    constexpr float TURN_TIME = 1.5f;
    constexpr int KEYS_PER_TURN = 24;

    SceneObject& carousel = addBox(parent, "Tokens", at(0, 50, 280, 140));
    auto& tokens = carousel.add<LoadingTokens>();
    auto& animator = carousel.add<Animator>();
    animator.defaultClip = LoadingTokens::CLIP;
    Clip& clip = animator.addClip(LoadingTokens::CLIP, TURN_TIME).loop();

    // `phase` is the share of a turn after which the sweet is in front.
    const auto addToken = [&](Sprite sprite, float phase, void (LoadingTokens::*comeToFront)()) {
        SceneObject& shadow = addImage(carousel, "Shadow", "pieceShadow", at(0, -46, 96, 36)).object();
        SceneObject& sweet = addImage(carousel, "Sweet", sprite, at(0, 0, 104, 104)).object();
        Clip::Keys x, y, scale;
        // Runs to 24 inclusive, which makes 25 keys 15 degrees apart. The last falls on the same
        // point of the circle as the first, so the clip loops without a jump.
        for (int key = 0; key <= KEYS_PER_TURN; ++key) {
            const float share = static_cast<float>(key) / KEYS_PER_TURN;
            // The angle is 0 when the sweet is in front. There x is 0, y is -18 and the scale
            // 1.05; half a turn later, at the back, y is 18 and the scale 0.65. The small height
            // against a width of 90 to each side makes the circle look seen from the side.
            const float angle = 2 * math::PI * (share - phase);
            x.push_back({share * TURN_TIME, 90 * std::sin(angle), Ease::Linear});
            y.push_back({share * TURN_TIME, -18 * std::cos(angle), Ease::Linear});
            scale.push_back({share * TURN_TIME, 0.85f + 0.2f * std::cos(angle), Ease::Linear});
        }
        // Both parts get the same curves, so the shadow keeps its place under the sweet and
        // shrinks with it.
        for (SceneObject* part : {&shadow, &sweet})
            clip.offsetX(*part, x).offsetY(*part, y).scale(*part, scale);
        // Fires a sixth of a turn before the sweet is in front. At that moment it stands at -60
        // degrees and the sweet ahead at 60, equally near, and from then on this one is the
        // nearest. For a phase of 1/3 that is 0.25 s, with the front reached at 0.5 s.
        clip.event((phase - 1.f / 6) * TURN_TIME, {&tokens, comeToFront});
        return LoadingTokens::Token{sweet, shadow};
    };
    tokens.red = addToken("candy1", 1.f / 3, &LoadingTokens::RedUp);
    tokens.blue = addToken("candy4", 2.f / 3, &LoadingTokens::BlueUp);
    // A phase of 1 gives the same path as 0, but puts the event at 1.25 s; with 0 it would fall at
    // -0.25 s, before the clip begins.
    tokens.yellow = addToken("candy5", 1, &LoadingTokens::YellowUp);
    return carousel;
}

Text& addWaitingText(SceneObject& parent) {
    return addText(parent, "Description", "", Kit::outlined(44), at(0, -70, 640, 70));
}

} // namespace

ErrorMenu& makeErrorMenu(SceneObject& parent) {
    Assembly assembly;
    const Kit::Window window = Kit::addWindow(parent, "%errorMenuTitle%", at(0, 0, 620, 600));
    auto& menu = addMenuTo<ErrorMenu>(window, "ErrorMenu");
    addIcon(window.panel, "Picture", "warning", at(0, 150, 150, 150));
    menu.errorText = addText(window.panel, "ErrorText", "", Kit::body(34), at(0, -30, 520, 200));

    const auto retry = Kit::addButton(window.panel, "RetryButton", "", atBottom(0, 100, 340));
    retry.button.onClick.add(&menu, &ErrorMenu::RetryAction);
    menu.buttonText = retry.label;
    Button& close = Kit::addCloseButton(window.panel);
    close.onClick.add(&menu, &ErrorMenu::DismissAction);
    menu.closeBtn = close.object();
    return menu;
}

AlertMenu& makeAlertMenu(SceneObject& parent) {
    Assembly assembly;
    const Kit::Window window = Kit::addBanner(parent, "%alertMenuTitle%", at(0, 0, 660, 420));
    auto& menu = addMenuTo<AlertMenu>(window, "AlertMenu");
    // Kit::addBanner gives the picture this name, and the panel itself is a plain box; the two
    // names must stay the same.
    menu.backgroundImage = window.panel.findChild("Background");
    menu.desc = addText(window.panel, "Description", "", Kit::body(36), at(0, 50, 600, 170));
    const auto ok = Kit::addButton(window.panel, "OkButton", "", atBottom(0, 100, 280));
    ok.button.onClick.add(&menu, &AlertMenu::OkAction);
    menu.buttonText = ok.label;
    return menu;
}

QuitMenu& makeQuitMenu(SceneObject& parent) {
    Assembly assembly;
    const Kit::Window window = Kit::addWindow(parent, "%quitMenuTitle%", at(0, 0, 620, 720));
    auto& menu = addMenuTo<QuitMenu>(window, "QuitMenu");
    SceneObject& body = addGrowingContents(window);
    addShowpiece(body, "heartBroken", 170, 190, Color::hex(0xff9ec7));
    Kit::addLabel(body, "Description", "%quitMenuDescription%", Kit::body(36), at(0, -10, 520, 130));
    Kit::addButton(body, "ContinueButton", "%quitMenuContinueBtn%", atBottom(0, 210, 420, 108))
        .button.onClick.add(&menu, &QuitMenu::ContinueButtonAction);
    Kit::addButton(body, "QuitButton", "%quitMenuQuitBtn%", atBottom(0, 96, 320, 88), Kit::Tint::Pink)
        .button.onClick.add(&menu, &QuitMenu::QuitButtonAction);
    // The cross does the same as the Continue button, so closing the window never quits the level.
    Kit::addCloseButton(window.panel).onClick.add(&menu, &QuitMenu::ContinueButtonAction);
    return menu;
}

RateUsMenu& makeRateUsMenu(SceneObject& parent) {
    Assembly assembly;
    const Kit::Window window = Kit::addWindow(parent, "%rateUsMenuTitle%", at(0, 0, 640, 580));
    auto& menu = addMenuTo<RateUsMenu>(window, "RateUsMenu");
    for (int i = -2; i <= 2; ++i) {
        const auto place = static_cast<float>(i);
        // The stars form an arc. The middle one is 124 wide at a height of 150 and upright; the
        // outermost, at place 2 or -2, are 96 wide at 114, 212 to the side and turned by 18.
        const float size = 124 - 14 * std::abs(place);
        addImage(window.panel, "Star", "starOn", at(106 * place, 150 - 9 * place * place, size, size))
            .object()
            .setAngle(-9 * place);
    }
    menu.TextDescription = addText(window.panel, "Description", "", Kit::body(36), at(0, -30, 540, 180));

    // The two buttons are 250 wide around -135 and 135, which leaves a gap of 20 between them.
    const auto no = Kit::addButton(window.panel, "NoButton", "", atBottom(-135, 100, 250), Kit::Tint::Pink);
    no.button.onClick.add(&menu, &RateUsMenu::CancelAction);
    menu.ButtonCancel = no.button.object();
    const auto yes = Kit::addButton(window.panel, "YesButton", "", atBottom(135, 100, 250));
    yes.button.onClick.add(&menu, &RateUsMenu::SubmitAction);
    menu.ButtonSubmit = yes.button.object();
    return menu;
}

NoLivesMenu& makeNoLivesMenu(SceneObject& parent, const char* name, const char* title) {
    Assembly assembly;
    const Kit::Window window = Kit::addWindow(parent, title, at(0, 30, 620, 700));
    auto& menu = addMenuTo<NoLivesMenu>(window, name);
    SceneObject& body = addGrowingContents(window);
    SceneObject& heart = addShowpiece(body, "heartBig", 150, 210, Color::hex(0xff9ec7));
    // A child of the heart and not of the body, so the number belongs to the picture that pulses.
    menu.livesCountText = addText(heart, "LivesCount", "", Kit::outlined(84), at(0, 6, 120, 110));
    menu.heart = heart.get<Image>();
    // The same sprite that the showpiece starts with; change both together, or the heart will look
    // different once the menu sets it again.
    menu.wholeHeart = "heartBig";
    menu.brokenHeart = "heartBroken";

    SceneObject& well = Kit::addPlate(body, "Timer", at(0, -40, 520, 96));
    addIcon(well, "Clock", "clock", at(54, 0, 72, 72).from(Anchor::Left));
    menu.timeToNextLive = addText(well, "TimeToNextLife", "", Kit::outlined(38), at(38, 0, 410, 64));

    // Groups the description with its button, so that the menu can treat them as one.
    SceneObject& offer = addBox(body, "Offer");
    Kit::addLabel(offer, "Description", "%liveMenuRefillText%", Kit::body(32), atBottom(0, 206, 520, 80));
    const auto buy = Kit::addButton(offer, "BuyButton", "", atBottom(0, 104, 340, 108));
    buy.button.onClick.add(&menu, &NoLivesMenu::Buy);
    // Moves the price to the right and narrows it to 130, which makes room for the coin on the
    // left.
    buy.label.rect().place(at(34, 5, 130, 76));
    addImage(buy.button.object(), "Coin", "coin", Vec2(-58, 5));
    menu.buyButtonText = buy.label;
    // The whole offer and not just the button: switching it off takes the description along.
    menu.buyButton = offer;
    addPlainCloseButton(menu);
    return menu;
}

RewardedAdMenu& makeRewardedAdMenu(SceneObject& parent) {
    Assembly assembly;
    // Behind the window, so that the flying gold hides none of its texts on the way to the balance.
    SceneObject& flight = addBox(parent, "RewardFlight");
    const Kit::Window window = Kit::addWindow(parent, "%rewardedAdMenuTitle%", at(0, 0, 620, 720));
    auto& menu = addMenuTo<RewardedAdMenu>(window, "RewardedAdMenu");
    SceneObject& body = addGrowingContents(window);
    addShowpiece(body, "videoAd", 175, 190);
    menu.descriptionText = addText(body, "Description", "", Kit::body(34), at(0, 5, 520, 110));
    // The plate under the reward. The container below is placed at the same -118 and made later,
    // so it lies on top; move them together.
    Kit::addInset(body, "Reward", at(0, -118, 320, 112));

    const auto watch =
        Kit::addButton(body, RewardedAdMenu::WATCH_BUTTON, "%rewardedAdMenuWatchBtn%", atBottom(0, 104, 400, 108));
    watch.button.onClick.add(&menu, &RewardedAdMenu::ShowRewardedAd);
    watch.label.rect().place(at(34, 5, 250, 76));
    addImage(watch.button.object(), "Icon", "iconVideo", Vec2(-128, 5));
    addPlainCloseButton(menu);
    menu.rewardContainer = makeRewardContainer(body, {0, -118});
    // The layer was made before the window and lies behind it, so it has to be handed over here;
    // the container sits inside the window's body.
    menu.rewardContainer->flightLayer = flight;
    return menu;
}

LongResponseAlert& makeLongResponseAlert(SceneObject& parent) {
    Assembly assembly;
    Image& shade = addShade(parent, "LongResponseAlert", Color());
    // A canvas of its own on the overlay layer puts the alert above the ordinary menus.
    Canvas::addTo(shade.object(), SortingLayer::Overlay);
    auto& alert = shade.object().add<LongResponseAlert>();
    // It is shown over the menus and outside their list, so it marks itself as a window.
    shade.object().add<Modal>();
    alert.image = shade;
    // The alert keeps the carousel, while the scene cover below only shows it.
    alert.tokens = addLoadingTokens(shade.object());
    alert.desc = addWaitingText(shade.object());
    return alert;
}

SceneLoadController& makeSceneLoadingMenu(SceneObject& parent) {
    Assembly assembly;
    Image& shade = addShade(parent, "SceneLoadingMenu", Color());
    Canvas::addTo(shade.object(), SortingLayer::Overlay);
    auto& cover = shade.object().add<SceneLoadController>();
    cover.background = shade;
    addLoadingTokens(shade.object());
    cover.desc = addWaitingText(shade.object());
    // Comes last, when all parts are in place. The cover stays hidden until it is shown for a
    // scene change.
    shade.object().setActive(false);
    return cover;
}
