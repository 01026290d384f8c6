/*
 * Builds packs from server records, merges later records into them and formats their prices for
 * display. Prices are stored as they were sent, in gold or in dollars, and a dollar price is
 * converted each time it is read. The text methods build on those converted prices, while the
 * percentage works on the stored ones. CurrencyManager supplies the rates and the currency, so its
 * settings should be in place before packs are read.
 */
#include "services/economy/PurchasablePackage.h"

#include "platform/core/Strings.h"
#include "services/economy/CurrencyManager.h"
#include "services/lang/LangManager.h"
#include "services/util/RecordReading.h"
#include "services/util/Tables.h"

#include <charconv>

namespace {

// Scales only the fraction, which keeps the whole part exact. For 3.999 the fraction gives 99.9,
// which rounds to 100, and 3 + 1 makes 4.
float roundToCents(float amount) {
    const float whole = std::trunc(amount);
    return whole + static_cast<float>(math::roundToInt((amount - whole) * 100)) / 100;
}

} // namespace

PackagePtr PurchasablePackage::fromObject(const Json& object) {
    const auto field = [&object](const char* key) -> const Json& { return requiredMember(object, key); };

    auto pack = std::make_shared<PurchasablePackage>();
    pack->id = Utils::Text(field("id"));
    pack->name = Utils::Text(field("name"));
    pack->type = Utils::Text(field("type"));
    // Goes through the setter because it also picks the currency icons.
    pack->setPaymentMethod(Utils::Int(field("paymentMethod")));
    pack->_price = Utils::Float(field("price"));
    pack->_finalPrice = roundToCents(Utils::Float(field("finalPrice")));
    // Only the key is demanded. A value that is not a list passes and leaves the pack without
    // items.
    if (!object.contains("items"))
        throw FormatError("the key \"items\" is missing");
    pack->items = ValuableItem::vectorFromArray(object["items"]);
    pack->paymentCode = Utils::Text(field("code"));
    pack->removed = flagMember(object, "removed");
    pack->sort = Utils::Int(field("sort"));
    pack->freeCount = Utils::Int(field("freeCount"));
    return pack;
}

PackageList PurchasablePackage::vectorFromArray(const Json& list) {
    return readList(list, fromObject);
}

int PurchasablePackage::getFirstIndFromVectorById(const PackageList& list, const std::string& packId) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const PackagePtr& pack) { return pack->id == packId; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

PackagePtr PurchasablePackage::getFirstFromVectorById(const PackageList& list, const std::string& packId) {
    const int index = getFirstIndFromVectorById(list, packId);
    return index < 0 ? nullptr : list[index];
}

// Gives -1, 0 or 1. For sorts 2 and 5 it is 0 - 1 = -1. Comparing instead of subtracting the sorts
// cannot overflow.
int PurchasablePackage::compareBySortIndex(const PurchasablePackage& x, const PurchasablePackage& y) {
    return (x.sort > y.sort) - (x.sort < y.sort);
}

// The sort is stable, so packs with an equal `sort` keep the order they had in the list.
void PurchasablePackage::sortBySortIndex(PackageList& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const PackagePtr& x, const PackagePtr& y) { return compareBySortIndex(*x, *y) < 0; });
}

void PurchasablePackage::updateFromObject(const Json& object) {
    // The whole record is read into a separate pack first. If that throws, this pack has not
    // changed.
    const PackagePtr newer = fromObject(object);
    // updateFrom() copies `sort`, so the present place is written into the new pack beforehand and
    // survives the copy.
    newer->sort = sort;
    updateFrom(*newer);
    removed = newer->removed;
    type = newer->type;
}

void PurchasablePackage::updateFrom(const PurchasablePackage& pack) {
    _finalPrice = pack._finalPrice;
    _price = pack._price;
    paymentCode = pack.paymentCode;
    items = pack.items;
    // The setter, not a plain assignment, so that the icon keys follow the payment method.
    setPaymentMethod(pack._paymentMethod);
    sort = pack.sort;
}

// Converting on reading means that a new exchange rate shows at once, without touching the packs.
float PurchasablePackage::inPlayersCurrency(float stored) const {
    return _paymentMethod == PaymentMethods::OUTGAME_CURRENCY ? CurrencyManager::instance().convertFromUSD(stored)
                                                              : stored;
}

float PurchasablePackage::finalPrice() const {
    return inPlayersCurrency(_finalPrice);
}

float PurchasablePackage::price() const {
    return inPlayersCurrency(_price);
}

// The icon keys are looked up for the currency in force at this call. Unlike the prices, they do
// not follow a later change of currency by themselves.
void PurchasablePackage::setPaymentMethod(int method) {
    _paymentMethod = method;
    if (method == PaymentMethods::OUTGAME_CURRENCY) {
        const std::string& currency = CurrencyManager::instance().currencySettings.userCurrency;
        currencyIconTextureKey = lookUp(CurrencySigns::CURRENCY_ICONS, currency);
        currencyIconBigTextureKey = lookUp(CurrencySigns::CURRENCY_ICONS_BIG, currency);
    }
}

// The sign goes before the number except for RUB and UAH: "5" becomes "$5" in dollars and "5 р."
// in roubles.
std::string PurchasablePackage::getPriceWithPrefix(const std::string& priceText) const {
    if (_paymentMethod == PaymentMethods::OUTGAME_CURRENCY) {
        const std::string& currency = CurrencyManager::instance().currencySettings.userCurrency;
        const std::string sign = lookUp(CurrencySigns::CURRENCY_SIGNS, currency);
        const bool signFollows = currency == CurrencyTypes::RUB || currency == CurrencyTypes::UAH;
        return signFollows ? priceText + " " + sign : sign + priceText;
    }
    int gold = 0;
    // Reads the leading whole number, which selects the form of the word: "12.5" gives 12. Text
    // that does not start with a number leaves the 0.
    std::from_chars(priceText.data(), priceText.data() + priceText.size(), gold);
    // Gold has one name, after a count as everywhere else.
    return priceText + " " + LangManager::instance().setWordNumber("vnBullion", gold);
}

std::string PurchasablePackage::getFinalPriceString() const {
    return getPriceWithPrefix(Strings::number(finalPrice()));
}

std::string PurchasablePackage::getPriceString() const {
    return getPriceWithPrefix(Strings::number(price()));
}

// Prints the saving with two digits of cents. A price of 10 and a final price of 7.5 save 2.5; the
// whole part is 2 and the rest gives 50, so the text is "2.50". The absolute value keeps a second
// minus sign out of the cents.
std::string PurchasablePackage::getAbsolutSaleString() const {
    const float saving = price() - finalPrice();
    const float whole = std::trunc(saving);
    return getPriceWithPrefix(fmt::format("{:.0f}.{:02.0f}", whole, std::floor(std::abs(saving - whole) * 100)));
}

// The exchange rate would cancel out, so the stored prices serve. From 10 down to 7.5 gives
// "-25%". A zero price is caught first because it is the divisor.
std::string PurchasablePackage::getSalePercentString() const {
    return fmt::format("-{}%", _price == 0 ? 0 : math::roundToInt((_price - _finalPrice) / _price * 100));
}

// Derived from the final price alone, not from price(): 19.6 rounds to 20, and 5 % more makes 21.
std::string PurchasablePackage::getFormerPriceString() const {
    const auto rounded = static_cast<float>(math::roundToInt(finalPrice()));
    return Strings::number(rounded + rounded * 0.05f) + " ";
}
