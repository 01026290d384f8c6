/*
 * Builds the fixed controls over the map and connects them to one MapHud component. addMapHud
 * creates the canvas and that component first, because the helpers for lives and balance store
 * their parts in its fields and bind its methods to their buttons. The home button is the
 * exception: it is handed to the caller without a click handler.
 */
#include "meta/map/views/MapHudView.h"

#include "meta/map/MapHud.h"
#include "meta/offers/views/OfferViews.h"
#include "shell/views/Kit.h"
#include "shell/views/SettingsView.h"

namespace {

SceneObject& addCounter(SceneObject& bar, std::string name, float x) {
    SceneObject& counter = addBox(bar, std::move(name), at(x, 0, 310, 84));
    // As a raycast target, the panel itself takes the touches that land on the counter beside its
    // button.
    addImage(counter, "Back", "hudPanel", at(14, 0, 290, 92)).raycastTarget = true;
    return counter;
}

Button& addPlusButton(SceneObject& counter, std::string name) {
    Button& button = Kit::addImageButton(counter, std::move(name), "roundGreen", at(122, 0, 76, 76));
    addIcon(button.object(), "Plus", "plusMark", at(0, 3, 46, 46));
    return button;
}

void addLives(MapHud& hud) {
    SceneObject& counter = addCounter(hud.object(), "Lives", -178);
    hud.livesContainer = counter;
    SceneObject& heart = addIcon(counter, "Heart", "heartBig", at(-112, 0, 104, 104)).object();
    // The count is a child of the heart, so it follows when the heart moves or scales; the time
    // belongs to the counter.
    hud.livesCount = addText(heart, "LivesCount", "", Kit::outlined(44), at(0, 4, 70, 60));
    hud.livesTime = addText(counter, "LivesTime", "", Kit::plain(38), at(12, 3, 136, 56));
    Button& plus = addPlusButton(counter, "AddLivesButton");
    plus.onClick.add(&hud, &MapHud::ShowAddLives);
    hud.livesPlusObject = plus.object();
}

void addBalance(MapHud& hud) {
    SceneObject& counter = addCounter(hud.object(), "Balance", 178);
    hud.balanceContainer = counter;
    // A canvas of its own, kept in the component, lets the balance be ordered apart from the rest
    // of the bar.
    hud.balanceCanvas = Canvas::addTo(counter, SortingLayer::Hud, 1);
    hud.balanceIcon = addIcon(counter, "Coin", "coinBig", at(-112, 0, 98, 98)).object();
    hud.balanceIcon->tag = "BalanceCoin";
    hud.balance = addText(counter, "BalanceText", "", Kit::plain(38), at(12, 3, 136, 56));
    addPlusButton(counter, "GoldStoreButton").onClick.add(&hud, &MapHud::ShowGoldStore);
}

} // namespace

Button& addMapHud(SceneObject& map) {
    SceneObject& screen = Canvas::create("HudCanvas", SortingLayer::Hud).object();
    screen.setParent(&map);

    // Anchored to both top corners with no extra width, the bar is as wide as the screen, and the
    // counters sit 178 to either side of its middle.
    const Place bar{{0, -64}, {0, 100}, Anchor::TopLeft, Anchor::TopRight};
    auto& hud = addBox(screen, "MapHud", bar).add<MapHud>();
    addLives(hud);
    addBalance(hud);
    hud.UID = addText(screen, "UID", "", Kit::outlined(20), at(0, 20, 680, 30).from(Anchor::Bottom));

    // Offsets count from the named anchor: this one lies 70 to the right of the top left corner
    // and 190 below it.
    Button& advert =
        Kit::addImageButton(screen, "RewardVideoBtn", "videoAd", at(70, -190, 110, 110).from(Anchor::TopLeft));
    advert.onClick.add(&hud, &MapHud::ShowRewardedAdMenu);
    hud.rewardedAdBtn = advert.object();
    makeOfferButton(screen);
    makeSettingsButton(screen, at(68, 72, 96, 96).from(Anchor::BottomLeft), false);

    Button& home = Kit::addRoundButton(screen, "HomeButton", "iconPin", at(-68, 72, 96, 96).from(Anchor::BottomRight),
                                       Kit::Tint::Blue);
    // Hidden by scale and not by deactivation, so whoever shows it must restore both the scale and
    // the interactable flag.
    home.interactable = false;
    home.object().setScale(0);
    return home;
}
