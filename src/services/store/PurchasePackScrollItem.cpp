/*
 * Fills one booster-pack cell with the count, the final price and the badges, including the size
 * of a discount.
 */
#include "services/store/PurchasePackScrollItem.h"

#include "platform/core/Strings.h"
#include "services/lang/LangManager.h"

void PurchasePackScrollItem::Init(const PurchasablePackage& pack) {
    const int count = pack.firstItemCount();
    title->text =
        fmt::format("<color=#FFBA2DFF>{}</color> {}", count, LangManager::instance().setWordNumber("booster", count));
    finalPrice->text = Strings::number(pack.finalPrice());

    // The full price is the divisor below, so a pack whose price is 0 gets no sale badge.
    const bool onSale = pack.isDiscounted() && pack.price() != 0;
    if (onSale) {
        // A price cut gives a negative share: from 200 down to 150 is -0.25, shown as "-25%".
        const float change = (pack.finalPrice() - pack.price()) / pack.price();
        saleText->text = fmt::format("{}\n{}%", localized("packSaleBadge"), math::roundToInt(change * 100));
    }
    saleImg->setActive(onSale);
    popularImg->setActive(pack.sort == 1);
    bestValueImg->setActive(pack.type == PackageTypes::VALUABLE_GOLD_PACK);
}
