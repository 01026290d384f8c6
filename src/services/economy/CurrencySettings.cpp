/*
 * Loads the player's currency with its two dollar rates and converts sums with them, rounding each
 * result to cents. The tables pair a currency code with a text sign or with icon names, and no
 * code here has both.
 */
#include "services/economy/CurrencySettings.h"

#include "services/util/RecordReading.h"

namespace {

using Table = std::map<std::string, std::string>;

// Scales to cents, rounds and scales back: 0.125 becomes 12.5, then 12 in the default rounding
// mode, which sends ties to the even number, so the result is 0.12.
float roundToCents(float amount) {
    return std::nearbyint(amount * 100) / 100;
}

} // namespace

const Table CurrencySigns::CURRENCY_SIGNS = {{CurrencyTypes::USD, "$"},  {CurrencyTypes::EUR, "€"},
                                             {CurrencyTypes::RUB, "р."}, {CurrencyTypes::GBP, "£"},
                                             {CurrencyTypes::CAD, "c$"}, {CurrencyTypes::NOK, "kr"}};
const Table CurrencySigns::CURRENCY_ICONS = {{CurrencyTypes::VK, "LIB_currencyVK_"},
                                             {CurrencyTypes::OK, "LIB_currencyOK_"}};
const Table CurrencySigns::CURRENCY_ICONS_BIG = {{CurrencyTypes::VK, "LIB_currencyVK_big_"},
                                                 {CurrencyTypes::OK, "LIB_currencyOK_big_"}};

std::optional<CurrencySettings> CurrencySettings::fromObject(const Json& object) {
    if (object.is_null())
        return std::nullopt;
    return CurrencySettings{.offset = Utils::Int(requiredMember(object, "currency_offset")),
                            .usdExchange = Utils::Float(requiredMember(object, "usd_exchange")),
                            .usdExchangeInverse = Utils::Float(requiredMember(object, "usd_exchange_inverse")),
                            .userCurrency = Utils::Text(requiredMember(object, "user_currency"))};
}

float CurrencySettings::convertToUSD(float sum) const {
    return roundToCents(usdExchange * sum);
}

// Uses its own rate, which is read from the record and not derived from `usdExchange`. With an
// inverse rate of 2.5, 1.50 dollars become 3.75.
float CurrencySettings::convertFromUSD(float sum) const {
    return roundToCents(usdExchangeInverse * sum);
}
