#pragma once

#include "net/ServerError.h"
#include "services/economy/PurchasablePackage.h"

class GoldStore;

/// One purchase of one pack for gold. When gold is short it opens the gold store, and tries again once some was bought.
/// Make it with std::make_shared and set its callbacks; it keeps itself alive until the purchase is over.
class PurchaseProcessor final : public Helper {
public:
    /// `boostersToApply` are used at once. A pack that is not paid in gold is cancelled.
    void purchase(PackagePtr pack, std::vector<std::string> boostersToApply = {},
                  std::optional<std::string> levelId = {}, int purchaseOrigin = OriginType::NONE);
    /// Gives up a purchase that waits on the gold store: the store stays, but nothing is bought or called back.
    void drop();

    OnPurchaseComplete onPurchaseComplete;
    OnGoldChanged onPurchaseCanceled;

private:
    void attempt();
    void pay();
    void askForGold();
    void BuyRequest();
    void onBuyReply(const Json& reply, const ServerErrors& errors);
    void onGoldBought();
    void cancel();

    PackagePtr curPackage;
    std::vector<std::string> apply;
    std::optional<std::string> lid;
    int origin = OriginType::NONE;
    /// Weak: the store's menu holds the store, and the store holds this processor.
    std::weak_ptr<GoldStore> goldStore;
};
