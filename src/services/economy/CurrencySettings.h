#pragma once

#include "platform/core/Json.h"

#include <map>

namespace CurrencyTypes {
constexpr const char* RUB = "RUB";
constexpr const char* USD = "USD";
constexpr const char* EUR = "EUR";
constexpr const char* UAH = "UAH";
constexpr const char* GBP = "GBP";
constexpr const char* CNY = "CNY";
constexpr const char* CAD = "CAD";
constexpr const char* NOK = "NOK";
constexpr const char* VK = "VK";
constexpr const char* OK = "OK";
} // namespace CurrencyTypes

/// A currency is shown by a sign or by an icon.
struct CurrencySigns {
    static const std::map<std::string, std::string> CURRENCY_SIGNS;
    static const std::map<std::string, std::string> CURRENCY_ICONS;
    static const std::map<std::string, std::string> CURRENCY_ICONS_BIG;
};

/// The player's currency and its rates against the US dollar.
struct CurrencySettings {
    /// None for null. Throws FormatError.
    static std::optional<CurrencySettings> fromObject(const Json& object);

    // Both round to cents.
    float convertToUSD(float sum) const;
    float convertFromUSD(float sum) const;

    int offset = 100;
    float usdExchange = 1;
    float usdExchangeInverse = 1;
    std::string userCurrency = CurrencyTypes::VK;
};
