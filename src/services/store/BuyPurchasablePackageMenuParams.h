#pragma once

#include "services/economy/PurchasablePackage.h"

/// What the booster-pack menu sells.
struct BuyPurchasablePackageMenuParams {
    /// In the order of `sort`.
    PackageList packages;
    /// The bought boosters are used at once.
    bool applyBooster = false;
    int levelId = -1;
    int purchaseOrigin = OriginType::NONE;
};
