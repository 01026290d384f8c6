/*
 * Runs the window for a player without lives: it shows the count, counts down to the next life and
 * sells a lives pack. Init fills the texts and subscribes to changes of the next-life time, and
 * update then redraws them from that stored time and the current count. A completed purchase
 * starts the close and runs the callback that came with the parameters. CloseComplete takes back
 * the subscription, the balance display and the Facebook offer.
 */
#include "shell/menus/dialogs/NoLivesMenu.h"

#include "meta/progress/UserDataManager.h"
#include "platform/core/Strings.h"
#include "platform/ui/Text.h"
#include "services/analytics/StatisticManager.h"
#include "services/economy/PurchasablePackageManager.h"
#include "services/lang/LangManager.h"
#include "services/social/FacebookManager.h"
#include "services/sound/SoundManager.h"
#include "services/util/Utils.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuTexts.h"
#include "shell/screen/WindowFit.h"

void NoLivesMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    const auto& params = param.as<NoLivesMenuParams>();
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    livesAdded = params.livesAddedCallback;
    // The caller's formatted time stands until update first works out a span of its own.
    timeToNextLive->text = MenuTexts::gold(localized("liveMenuTimerText")) + " " + params.time;

    auto& user = manager<UserDataManager>();
    showLives(user.lives());
    liveAddTime = user.lifeAddTime();
    user.livesAddTimeChanged.reattach(this, &NoLivesMenu::livesTimeChanged);

    const PackageList packs =
        manager<PurchasablePackageManager>().getPurchasablesPackageByType(PackageTypes::LIVES_PACK);
    buyButton->setActive(!packs.empty());
    // The first pack in the list is the one on sale. Its id is kept because Buy takes no argument.
    if (!packs.empty()) {
        packageId = packs.front()->id;
        buyButtonText->text = Strings::number(packs.front()->finalPrice());
    }
    WindowFit::enlargeOnWideScreen(object());
}

void NoLivesMenu::livesTimeChanged(DateTime value) {
    liveAddTime = value;
}

void NoLivesMenu::update() {
    // Once the time is reached, the text keeps its last value instead of showing a negative span,
    // until livesTimeChanged brings a later time.
    if (const auto timeSpan = liveAddTime - wallClock().now(); timeSpan.count() > 0) {
        timeToNextLive->text =
            MenuTexts::gold(localized("liveMenuTimerText") + ":") + " " + Utils::TimeSpanToString(timeSpan);
    }
    showLives(manager<UserDataManager>().lives());
}

void NoLivesMenu::showLives(int lives) {
    livesCountText->text = std::to_string(lives);
    livesCountText->object().setActive(lives > 0);
    if (heart)
        heart->sprite = lives > 0 ? wholeHeart : brokenHeart;
}

void NoLivesMenu::ShowComplete() {
    EventManager::ShowBalance(true);
    playSound(SoundType::WINDOW_OPEN);
    playSound(SoundType::LIFE_NO);
    StandartMenu::ShowComplete();
    if (!FacebookManager::IsLogin())
        manager<MenuManager>().ShowFbOffer(localized("fbExtraCoins"));
}

void NoLivesMenu::Buy() {
    manager<PurchasablePackageManager>().buyPurchasablePackage(packageId, {this, &NoLivesMenu::PurchaseComplete});
    StatisticManager::CollectStatisticsEvent("buy_lives_buy");
}

void NoLivesMenu::PurchaseComplete() {
    StatisticManager::CollectStatisticsEvent("buy_lives_succsess_buy");
    StartCloseAnimation();
    // The callback is taken out of the field before it runs, so one Init leads to at most one
    // call.
    std::exchange(livesAdded, {})();
}

void NoLivesMenu::StartCloseAnimation() {
    // Sent for a close after a purchase too, following that purchase's own event.
    StatisticManager::CollectStatisticsEvent("buy_lives_close");
    StandartMenu::StartCloseAnimation();
}

void NoLivesMenu::CloseComplete() {
    manager<UserDataManager>().livesAddTimeChanged.remove(this, &NoLivesMenu::livesTimeChanged);
    EventManager::ShowBalance(false);
    manager<MenuManager>().HideFbOffer();
    playSound(SoundType::WINDOW_CLOSE);
    SoundManager::instance().PlayButtonSound();
    StandartMenu::CloseComplete();
}
