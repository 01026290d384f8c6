/*
 * Runs one visit to the gold store at a time, from opening the menu to a single outcome. Opening
 * starts a new visit, picking a pack hands it to a PurchaseProcessor, and that processor's
 * callbacks close the menu and notify the listeners. Closing the menu by hand also ends the visit,
 * so the `_settled` flag decides whether a cancellation is still to be reported.
 */
#include "services/economy/GoldStore.h"

#include "services/analytics/StatisticManager.h"
#include "services/economy/CurrencyManager.h"
#include "services/economy/PurchaseProcessor.h"
#include "services/sound/SoundManager.h"
#include "services/store/GoldStoreMenu.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"

// Keeps the smallest pack that is large enough. With packs of 10, 50 and 100 coins and 30 needed
// it returns 1; with 200 needed it returns -1. Of two equal packs the earlier wins, because only a
// strictly smaller one replaces the best.
int GoldStore::recommendedPackageIndex(const PackageList& goldPackages, int goldNeeded) {
    int best = -1;
    for (int i = 0; goldNeeded != NO_SHORTFALL && i < std::ssize(goldPackages); ++i) {
        const int coins = goldPackages[i]->firstItemCount();
        if (coins >= goldNeeded && (best < 0 || coins < goldPackages[best]->firstItemCount()))
            best = i;
    }
    return best;
}

void GoldStore::showStore(int goldNeeded, int storeOrigin, std::optional<std::string> levelId) {
    _settled = false;
    origin = storeOrigin;
    lid = std::move(levelId);

    const PackageList& packs = CurrencyManager::instance().goldPackages();
    goldStoreMenu = dynamic_cast<GoldStoreMenu*>(
        manager<MenuManager>().AddMenu(MenuType::GOLD_STORE, ShowPriority::High,
                                       GoldStoreMenuParams(packs, recommendedPackageIndex(packs, goldNeeded)), {},
                                       {this, &GoldStore::goldStoreMenuRemoveHandler}));
    if (goldStoreMenu)
        goldStoreMenu->purchasablePackageSelected = {this, &GoldStore::packagePickedHandler};
    StatisticManager::CollectStatisticsEvent(EventsTypes::BUY_COINS_OPEN, {{StatisticsParams::PLACE, origin}});
}

// The menu is forgotten here, not closed, so a later closeMenu() does nothing.
void GoldStore::Destroy() {
    onGoldPurchased.clear();
    onPurchaseCanceled.clear();
    goldStoreMenu = nullptr;
}

void GoldStore::packagePickedHandler(const PackagePtr& pack) {
    // One purchase at a time: further picks are ignored until the processor reports completion or
    // cancellation, and both handlers clear the flag.
    if (purchaseInProgress)
        return;
    StatisticManager::CollectStatisticsEvent(EventsTypes::BUY_CLICK_COINS,
                                             {{StatisticsParams::PLACE, origin},
                                              {StatisticsParams::ID, pack->id},
                                              {StatisticsParams::PURCHASE_CODE, pack->paymentCode}});
    purchaseInProgress = true;

    const auto processor = std::make_shared<PurchaseProcessor>();
    processor->onPurchaseComplete = {this, &GoldStore::goldPurchaseCompleteHandler};
    processor->onPurchaseCanceled = {this, &GoldStore::goldPurchaseCanceledHandler};
    processor->purchase(pack, {}, lid, origin);
}

void GoldStore::goldPurchaseCompleteHandler() {
    purchaseInProgress = false;
    // Has to be set before the menu goes, or its remove handler would report a cancellation for a
    // visit that ended in a purchase.
    _settled = true;
    playSound(SoundType::BUY_GOLD);
    closeMenu();
    onGoldPurchased(0);
}

void GoldStore::goldPurchaseCanceledHandler() {
    purchaseInProgress = false;
    closeMenu();
    // The closing menu will call the remove handler as well. Whichever report comes first sets the
    // flag, and the other stays silent.
    reportCancellation();
}

void GoldStore::goldStoreMenuRemoveHandler() {
    goldStoreMenu = nullptr;
    reportCancellation();
}

void GoldStore::closeMenu() {
    // A gold pack that costs more gold than the player has opens a second store, which takes the one menu over.
    if (goldStoreMenu && goldStoreMenu->completeCallback.belongsTo(this))
        goldStoreMenu->StartCloseAnimation();
}

void GoldStore::reportCancellation() {
    // The flag is set before the listeners run, so one that calls showStore() again starts a new
    // visit whose flag is not overwritten afterwards.
    if (!std::exchange(_settled, true))
        onPurchaseCanceled();
}
