#pragma once

#include "platform/core/Event.h"
#include "services/economy/CurrencySettings.h"
#include "services/economy/PurchasablePackage.h"

/// The player's gold as the server last reported it, the packs that sell gold, and the currency of dollar prices.
class CurrencyManager {
public:
    static CurrencyManager& instance();

    /// Settings for a currency that has neither a sign nor an icon give way to the defaults.
    void init(int gold, const std::optional<CurrencySettings>& settings);

    int userGold() const { return _userGold; }
    void setUserGold(int gold);

    /// In the order of `sort`.
    const PackageList& goldPackages() const { return _goldPackages; }
    void setGoldPackages(PackageList packages);

    float convertToUSD(float sum) const { return currencySettings.convertToUSD(sum); }
    float convertFromUSD(float sum) const { return currencySettings.convertFromUSD(sum); }

    Event<int> onGoldChanged;
    CurrencySettings currencySettings;

private:
    int _userGold = 0;
    PackageList _goldPackages;
};
