/*
 * Fills one gold-store cell from a pack: the amount, an optional free extra, the price, a pile of
 * coins and the badges. Badges are set to shown or hidden on each call, whereas the layout changes
 * for a free or undiscounted price are not undone, so a cell suits one pack.
 */
#include "services/store/GoldStoreScrollItem.h"

#include "platform/core/Strings.h"
#include "services/lang/LangManager.h"

namespace {
constexpr float MAX_LONE_PRICE_SIZE = 50;
} // namespace

void GoldStoreScrollItem::Init(const PurchasablePackage& pack) {
    title->text = std::to_string(pack.firstItemCount());
    ShowPrice(pack);
    if (pack.freeCount > 0) {
        freeCountLabel->text =
            fmt::format("<color=#FFBA2DFF> + </color>{} {}", pack.freeCount, localized("goldStoreItemFreeLabel"));
    }
    freeCountLabel->object().setActive(pack.freeCount > 0);

    // The piles grow with the pack's rank; a rank below 1 shows none.
    const int pile = std::max(pack.sort, 0) - 1;
    const int piles = static_cast<int>(coinsImages.size());
    // One pile at most is shown. With five piles, a sort of 3 shows index 2, and a sort of 9 is
    // held at the last, index 4.
    for (int i = 0; i < piles; ++i)
        coinsImages[i]->setActive(i == std::min(pile, piles - 1));
    saleImg->setActive(pack.isDiscounted());
    popularImg->setActive(pack.type == PackageTypes::POPULAR_GOLD_PACK);
    bestValueImg->setActive(pack.type == PackageTypes::VALUABLE_GOLD_PACK);
}

void GoldStoreScrollItem::ShowPrice(const PurchasablePackage& pack) {
    // A coin and a 0 would read as a price in gold.
    const bool isFree = pack.finalPrice() == 0;
    if (isFree)
        showFreePrice();
    finalPrice->text = isFree ? localized("priceFree") : Strings::number(pack.finalPrice());
    oldprice->object().setActive(pack.isDiscounted());
    if (pack.isDiscounted()) {
        oldprice->text = pack.getFormerPriceString();
    } else {
        finalPrice->rect().anchoredPosition = {};
        // With no old price beside it, the price moves to its anchor and is only ever made
        // smaller: size 64 becomes 50, size 40 stays.
        finalPrice->style.size = std::min(finalPrice->style.size, MAX_LONE_PRICE_SIZE);
    }
}
