/*
 * Offers one locked episode for gold while the countdown to it runs. Init looks up the episode's
 * pack and hooks the menu to the timer of the EpisodesManager. Buy starts a purchase, and its
 * completion opens the episode, tells the caller and closes the menu. StartCloseAnimation and
 * onCountdownEnded both go through withdrawOffer, which undoes the hooks from Init, so that the
 * timer does not call a closed menu.
 */
#include "meta/episodes/OpenEpisodeMenu.h"

#include "meta/episodes/EpisodeName.h"
#include "meta/progress/EpisodesManager.h"
#include "platform/core/Strings.h"
#include "services/economy/IPurchasablePackageManager.h"
#include "services/sound/SoundManager.h"
#include "services/util/Utils.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"

namespace {

std::string inGold(const std::string& text) {
    return "<color=#FFBA2DFF>" + text + "</color>";
}

} // namespace

void OpenEpisodeMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    const auto& params = param.as<OpenEpisodeMenuParams>();
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    episodePurcahseComplete = params.episodePurcahseComplete;

    auto& episodes = manager<EpisodesManager>();
    episodes.onTimeUpdate.reattach(this, &OpenEpisodeMenu::TimeUpdate);
    episodes.onTimerExpired = {this, &OpenEpisodeMenu::onCountdownEnded};
    const MapEpisodeData* episode = episodes.GetEpisodeById(params.episodeId);
    // An unknown episode leaves pack_ null, which empties the price, hides its tag, disables the
    // button and makes Buy do nothing.
    pack_ = episode ? manager<IPurchasablePackageManager>().getPurchasablePackageById(episode->packId) : nullptr;

    EpisodeNameText->text = localizedEpisodeName(params.episodeId) + " " + localized("openEpisodeMenuTitle1") + " " +
                            localized("openEpisodeMenuTitle2");
    BuyText->text = localized("openEpisodeMenuBtnTitle1") + " " + localized("openEpisodeMenuBtnTitle2");
    PriceText->text = pack_ ? inGold(Strings::number(pack_->finalPrice())) : "";
    priceTag->setActive(pack_ != nullptr);
    // Stays empty until the first TimeUpdate, so that no time from an earlier showing is seen.
    TimeToUnlock->text.clear();
    resetDecorations();
    CreateGirl(params.episodeId);
}

void OpenEpisodeMenu::StartShowAnimation() {
    StandartMenu::StartShowAnimation();
    buyButton->interactable = pack_ != nullptr;
}

void OpenEpisodeMenu::ShowComplete() {
    // It may have closed, without animation, while it was still growing.
    if (!object().activeSelf())
        return;
    EventManager::ShowBalance(true);
    playSound(SoundType::WINDOW_OPEN);
    StandartMenu::ShowComplete();
    celebrate();
}

void OpenEpisodeMenu::TimeUpdate(std::chrono::milliseconds timeSpan) {
    TimeToUnlock->text =
        inGold(localized("openEpisodeMenutTimerTitle") + ":") + " " + Utils::TimeSpanToString(timeSpan);
}

void OpenEpisodeMenu::Buy() {
    if (pack_) {
        // Kept so that withdrawOffer can drop a purchase that is still running when the menu
        // closes.
        purchase_ = manager<IPurchasablePackageManager>().buyPurchasablePackage(
            pack_->id, {this, &OpenEpisodeMenu::PurchaseComplete});
    }
}

void OpenEpisodeMenu::PurchaseComplete(const PackagePtr& package, const Json& /*reply*/) {
    // The finished purchase is forgotten first, or StartCloseAnimation below would reach
    // withdrawOffer and drop it.
    purchase_ = nullptr;
    EventManager::OpenEpisode(package->id);
    episodePurcahseComplete();
    StartCloseAnimation();
}

/// The pack opens the first locked episode, which from now on would be the one after.
void OpenEpisodeMenu::onCountdownEnded() {
    auto& menus = manager<MenuManager>();
    // With another menu on top, this one is closed by its type, without the sound and the balance
    // change of StartCloseAnimation.
    if (menus.topMenuId() == MenuType::OPEN_EPISODE_MENU) {
        StartCloseAnimation();
    } else {
        withdrawOffer();
        menus.Close(MenuType::OPEN_EPISODE_MENU);
    }
}

void OpenEpisodeMenu::StartCloseAnimation() {
    withdrawOffer();
    EventManager::ShowBalance(false);
    playSound(SoundType::WINDOW_CLOSE);
    CloseComplete();
}

void OpenEpisodeMenu::withdrawOffer() {
    // The exchange empties purchase_ before drop runs, so the member does not refer to a purchase
    // being dropped.
    if (purchase_)
        std::exchange(purchase_, nullptr)->drop();
    pack_ = nullptr;
    auto& episodes = manager<EpisodesManager>();
    episodes.onTimeUpdate.remove(this, &OpenEpisodeMenu::TimeUpdate);
    episodes.onTimerExpired = nullptr;
    destroyGirl();
}
