#pragma once

#include "services/economy/PurchasablePackage.h"
#include "shell/menus/MenuParams.h"

/// What the booster-pack menu sells.
struct BuyPurchasablePackageMenuParams : MenuParams {
    explicit BuyPurchasablePackageMenuParams(PackageList packs = {}, bool applyAtOnce = false, int lid = -1,
                                             int origin = OriginType::NONE)
        : packages(std::move(packs)), applyBooster(applyAtOnce), levelId(lid), purchaseOrigin(origin) {}

    /// In the order of `sort`.
    PackageList packages;
    /// The bought boosters are used at once.
    bool applyBooster;
    int levelId;
    int purchaseOrigin;
};
