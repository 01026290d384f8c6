#pragma once

#include "platform/core/Callback.h"
#include "services/economy/PackageTypes.h"
#include "services/economy/ValuableItem.h"

class PurchasablePackage;

/// The catalogue, the menus and the offers hold the same packs, so an update reaches them all.
using PackagePtr = std::shared_ptr<PurchasablePackage>;
using PackageList = std::vector<PackagePtr>;

/// The pack and the server's reply.
using OnPurchaseComplete = Callback<const PackagePtr&, const Json&>;
/// Also the cancel callback of a purchase, which is given 0.
using OnGoldChanged = Callback<int>;

/// One thing that can be bought.
class PurchasablePackage {
public:
    /// Both throw FormatError. A value that is not a list gives no packs.
    static PackagePtr fromObject(const Json& object);
    static PackageList vectorFromArray(const Json& list);

    static PackagePtr getFirstFromVectorById(const PackageList& list, const std::string& packId);
    /// -1 when there is none.
    static int getFirstIndFromVectorById(const PackageList& list, const std::string& packId);
    static int compareBySortIndex(const PurchasablePackage& x, const PurchasablePackage& y);
    static void sortBySortIndex(PackageList& list);

    /// Takes all but `id`, `name`, `sort` and `freeCount`.
    void updateFromObject(const Json& object);
    /// Takes the prices, the payment, the items and `sort`.
    void updateFrom(const PurchasablePackage& pack);

    // In gold, or in the player's currency.
    float finalPrice() const;
    float price() const;
    bool isDiscounted() const { return price() != finalPrice(); }

    int paymentMethod() const { return _paymentMethod; }
    void setPaymentMethod(int method);

    /// The coins of a gold pack, the boosters of a booster pack; 0 without items.
    int firstItemCount() const { return items.empty() ? 0 : items.front().count; }

    /// Adds the currency's sign, or the words for gold.
    std::string getPriceWithPrefix(const std::string& priceText) const;
    std::string getFinalPriceString() const;
    std::string getPriceString() const;
    std::string getAbsolutSaleString() const;
    std::string getSalePercentString() const;
    /// The crossed-out price that shops show beside a discount: the final price, rounded, plus 5 %.
    std::string getFormerPriceString() const;

    bool removed = false;
    /// The place in its menu, from 1.
    int sort = 0;
    std::string id;
    /// What the server knows it by.
    std::string paymentCode;
    std::vector<ValuableItem> items;
    std::string type;
    /// Bonus coins on top of the first item.
    int freeCount = 0;
    std::string name;
    std::string currencyIconTextureKey;
    std::string currencyIconBigTextureKey;

private:
    float inPlayersCurrency(float stored) const;

    float _finalPrice = 0;
    float _price = 0;
    int _paymentMethod = PaymentMethods::INGAME_CURRENCY;
};
