/*
 * Declares the catalogue that the game queries for packs and that the server keeps up to date.
 * Callers load it once and use it through IPurchasablePackageManager, while updateKeys() ties the
 * server's updates to the private merge.
 */
#pragma once

#include "net/IResponsibleManager.h"
#include "services/economy/IPurchasablePackageManager.h"

class PurchasablePackageManager final : public Object, public IPurchasablePackageManager, public IResponsibleManager {
public:
    void loadPurchasablePackages(const Json& list) override;
    void updatePurchasablePackage(const Json& list) override;

    // Null for an unknown id. The pack is the catalogue's own object, so changes made to it are
    // seen by its other holders.
    PackagePtr getPurchasablePackageById(const std::string& id) const override;
    PackageList getPurchasablesPackageByType(const std::string& type) const override;
    PackageList getPurchasablesPackageByTypes(const std::vector<std::string>& types) const override;

    Ref<PurchaseProcessor> buyPurchasablePackage(const std::string& id, OnPurchaseComplete onComplete,
                                                 OnGoldChanged onCanceled = {}, std::vector<std::string> apply = {},
                                                 std::optional<std::string> lid = {},
                                                 int origin = OriginType::NONE) override;

    void removePurchasablePackage(const PackagePtr& pack) override;
    void removePurchasablePackageById(const std::string& id) override;
    void removePurchasablePackagesByType(const std::string& type) override;

    UpdateKeys updateKeys() override;

private:
    // Takes one pack or a list of them; null changes nothing.
    void UpdateData(const Json& value);

    /// In order of arrival.
    PackageList _purchasablePackages;
};
