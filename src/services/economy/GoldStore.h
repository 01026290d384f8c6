#pragma once

#include "platform/core/Event.h"
#include "services/economy/PurchasablePackage.h"

class GoldStoreMenu;

/// Opens the gold store's menu, buys the pack that is picked, and reports how the visit ended. Make it with
/// std::make_shared; the menu keeps it alive.
class GoldStore final : public Helper {
public:
    static constexpr int NO_SHORTFALL = -1;

    /// The smallest pack that covers `goldNeeded`, bonus coins aside, or -1.
    static int recommendedPackageIndex(const PackageList& goldPackages, int goldNeeded);

    void showStore(int goldNeeded = NO_SHORTFALL, int storeOrigin = OriginType::BANK_MAP,
                   std::optional<std::string> levelId = {});
    /// Drops its listeners and its menu.
    void Destroy();

    Event<float> onGoldPurchased;
    /// Once, when a visit ends without a purchase.
    Event<> onPurchaseCanceled;

private:
    void packagePickedHandler(const PackagePtr& pack);
    void goldPurchaseCompleteHandler();
    void goldPurchaseCanceledHandler();
    void goldStoreMenuRemoveHandler();
    void closeMenu();
    void reportCancellation();

    Ref<GoldStoreMenu> goldStoreMenu;
    int origin = OriginType::BANK_MAP;
    std::optional<std::string> lid;
    bool purchaseInProgress = false;
    /// This visit has had its purchase or its cancellation.
    bool _settled = false;
};
