#pragma once

#include "services/economy/PurchasablePackage.h"

class PurchaseProcessor;

/// The catalogue of packs.
class IPurchasablePackageManager {
public:
    virtual ~IPurchasablePackageManager() = default;

    /// Appends the packs. A pack that cannot be read is logged and left out; the others are added.
    virtual void loadPurchasablePackages(const Json& list) = 0;
    /// Merges by id. A pack that cannot be read is logged and left out, as in a load.
    virtual void updatePurchasablePackage(const Json& list) = 0;

    virtual PackagePtr getPurchasablePackageById(const std::string& id) const = 0;
    // Both in the order of `sort`.
    virtual PackageList getPurchasablesPackageByType(const std::string& type) const = 0;
    virtual PackageList getPurchasablesPackageByTypes(const std::vector<std::string>& types) const = 0;

    /// `apply` names the boosters to use at once. The result reads null once the purchase is over; an unknown id
    /// starts none and calls nothing back.
    virtual Ref<PurchaseProcessor> buyPurchasablePackage(const std::string& id, OnPurchaseComplete onComplete,
                                                         OnGoldChanged onCanceled = {},
                                                         std::vector<std::string> apply = {},
                                                         std::optional<std::string> lid = {},
                                                         int origin = OriginType::NONE) = 0;

    virtual void removePurchasablePackage(const PackagePtr& pack) = 0;
    virtual void removePurchasablePackageById(const std::string& id) = 0;
    virtual void removePurchasablePackagesByType(const std::string& type) = 0;
};
