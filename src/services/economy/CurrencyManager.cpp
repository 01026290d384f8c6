/*
 * Keeps the player's gold, the currency display settings and the gold packages in one shared
 * instance, and announces gold changes through onGoldChanged.
 */
#include "services/economy/CurrencyManager.h"

#include "platform/core/StaticReset.h"

namespace {
// Assigns over the instance instead of replacing it, so references to it stay valid.
const StaticReset reset([] { CurrencyManager::instance() = {}; });
}

CurrencyManager& CurrencyManager::instance() {
    static CurrencyManager _instance;
    return _instance;
}

void CurrencyManager::init(int gold, const std::optional<CurrencySettings>& settings) {
    // A currency with neither a sign nor an icon falls back to the default settings, as do missing
    // settings.
    const bool canBeShown = settings && (CurrencySigns::CURRENCY_SIGNS.contains(settings->userCurrency) ||
                                         CurrencySigns::CURRENCY_ICONS.contains(settings->userCurrency));
    currencySettings = canBeShown ? *settings : CurrencySettings();
    // Comes last, so that listeners already find the new currency settings.
    setUserGold(gold);
}

void CurrencyManager::setUserGold(int gold) {
    // Stored before the announcement, so a listener that reads the balance sees the new one.
    _userGold = gold;
    onGoldChanged(gold);
}

void CurrencyManager::setGoldPackages(PackageList packages) {
    _goldPackages = std::move(packages);
    PurchasablePackage::sortBySortIndex(_goldPackages);
}
