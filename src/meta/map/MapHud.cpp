/*
 * Keeps the bar at the top of the map up to date. Lives and gold arrive through events of the
 * UserDataManager, with one direct call each in start for the present values, while update works
 * out the time to the next life every frame. When that time runs out, the bar asks for fresh user
 * data. waitForDataRefresh then keeps the expired countdown from asking again on every frame until
 * a count of lives arrives.
 */
#include "meta/map/MapHud.h"

#include "meta/progress/UserDataManager.h"
#include "net/NetworkManager.h"
#include "platform/io/Device.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "services/ads/AdManager.h"
#include "services/ads/ButtonADSLogic.h"
#include "services/lang/LangManager.h"
#include "services/util/Utils.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"
#include "shell/menus/dialogs/NoLivesMenu.h"
#include "shell/menus/dialogs/RewardedAdMenu.h"
#include "shell/navigation/UIManager.h"
#include "shell/screen/AspectRatioUtil.h"
#include "shell/views/SortingLayer.h"

namespace {

constexpr int FULL_LIVES = 5;

} // namespace

void MapHud::start() {
    if (!Managers::init()) {
        // Without the managers userDataManager is never set, and update would use it on the next
        // frame.
        setEnabled(false);
        return;
    }
    userDataManager = manager<UserDataManager>();
    userDataManager->livesCountChanged.add(this, &MapHud::livesCountChanged);
    userDataManager->moneyCountChanged.add(this, &MapHud::balanceChanged);
    livesCountChanged(userDataManager->lives());
    balanceChanged(userDataManager->balance());
    if (NetworkManager::isTester())
        UID->text = "user ID: " + userDataManager->userId() + "       version: " + App::version() + " ";
    EventManager::ShowBalance.add(this, &MapHud::ShowBalance);
    fitToScreen();
    // The day's rewarded videos are counted: once they are used up, the button stays away until tomorrow.
    rewardedAdBtn->setActive(manager<AdManager>().RewardedAdIsAvailable() && !ButtonADSLogic::IsADSForTodayExpired());
}

void MapHud::fitToScreen() {
    if (!AspectRatioUtil::isPhone) {
        RectTransform& bar = object().rect();
        // With both anchors at one point, sizeDelta.x is the full width of the bar and not a
        // difference from its parent's.
        bar.anchorMin = bar.anchorMax = Anchor::Top;
        bar.sizeDelta.x = 750;
        return;
    }
    Canvas& canvas = *object().getInParents<Canvas>();
    // The scene's values are stored once, before the lines below overwrite them. The handler is
    // added in the same step, so a later call neither stores changed values nor subscribes twice.
    if (!design_) {
        design_ = Design{livesContainer->rect().anchoredPosition.x, balanceContainer->rect().anchoredPosition.x,
                         canvas.matchWidthOrHeight};
        Screen::changed().add(this, &MapHud::fitToScreen);
    }
    const bool twoByThree = AspectRatioUtil::IsIphone4s();
    livesContainer->rect().anchoredPosition.x = twoByThree ? -180 : design_->livesX;
    balanceContainer->rect().anchoredPosition.x = twoByThree ? 180 : design_->balanceX;
    canvas.matchWidthOrHeight = twoByThree ? 0.3f : design_->match;
}

void MapHud::update() {
    if (Input::keyDown(Key::R))
        RequestUserData();
    // A count above 5 is full as well: it hides the plus and needs no countdown.
    const bool full = userDataManager->lives() >= FULL_LIVES;
    livesPlusObject->setActive(!full);
    if (full)
        livesTime->text = localized("lifeBarFull");
    else if (timeToNextLife().count() > 0)
        livesTime->text = Utils::TimeSpanToString(timeToNextLife());
    else if (!waitForDataRefresh)
        RequestUserData();
}

std::chrono::milliseconds MapHud::timeToNextLife() const {
    // Zero or less once the next life is due, which update takes as the sign to ask for new data.
    return userDataManager->lifeAddTime() - wallClock().now();
}

void MapHud::RequestUserData() {
    // The flag goes up first: set after the request, it would stay up if the new count arrived
    // during the call.
    waitForDataRefresh = true;
    userDataManager->RequestUserData();
}

void MapHud::livesCountChanged(int value) {
    livesCount->text = std::to_string(value);
    // Any count ends the wait, also one that was not asked for.
    waitForDataRefresh = false;
}

void MapHud::balanceChanged(int value) {
    balance->text = Utils::DivideString(std::to_string(value));
}

void MapHud::ShowBalance() {
    balanceCanvas->sortingLayer = SortingLayer::GameUI;
}

void MapHud::ShowRewardedAdMenu() {
    manager<MenuManager>().AddMenu(MenuType::REWARDED_ADD_MENU, ShowPriority::Low,
                                   RewardedAdMenuParams(balanceIcon->position()));
}

void MapHud::ShowAddLives() {
    // The time becomes text here, so the menu gets the countdown as it stood at this call.
    manager<MenuManager>().AddMenu(MenuType::ADD_LIVES_MENU, ShowPriority::Low,
                                   NoLivesMenuParams(Utils::TimeSpanToString(timeToNextLife())));
}

void MapHud::ShowGoldStore() {
    manager<UIManager>().ShowGoldStoreMenu();
}
