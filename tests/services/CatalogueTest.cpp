/*
 * Feeds JSON packs to the shop catalogue and checks how they are merged, sorted, priced and put
 * into words, along with the choice of a gold pack and the merging of posting links. Most packs
 * come from one complete template with a few fields changed, so a case shows just what matters to
 * it.
 */
#include "services/economy/CurrencyManager.h"
#include "services/economy/GoldStore.h"
#include "services/economy/PurchasablePackageManager.h"
#include "services/social/PostingManager.h"
#include "support/EngineTest.h"
#include "support/Found.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The changes are applied last and can replace any field, even with a value of the wrong type,
// which is how the faulty packs are made.
Json pack(const std::string& id, const Json& changes = Json::object()) {
    Json object = Json::parse(R"({"name": "n", "type": "livesPack", "paymentMethod": 0, "price": 10, "finalPrice": 10,
                                  "items": [{"type": "life", "count": 5}], "code": "c", "sort": 1, "freeCount": 0})");
    object["id"] = id;
    object.update(changes);
    return object;
}

class Catalogue : public EngineTest {
protected:
    // The ids keep the order in which the catalogue returns them, so comparing them also checks
    // the sorting.
    std::vector<std::string> livesPacks() const {
        std::vector<std::string> ids;
        for (const PackagePtr& each : catalogue.getPurchasablesPackageByType("livesPack")) {
            ids.push_back(each->id);
        }
        return ids;
    }

    PurchasablePackageManager catalogue;
};

TEST_F(Catalogue, MergesByIdIntoThePacksThatMenusHold) {
    catalogue.loadPurchasablePackages({pack("c", {{"sort", 3}}), pack("a"), pack("b", {{"sort", 2}})});
    EXPECT_THAT(livesPacks(), ElementsAre("a", "b", "c"));
    // This pointer is kept across the merge to show that the pack is changed in place and not
    // replaced by a new one.
    const PackagePtr held = catalogue.getPurchasablePackageById("a");

    // A known pack takes over the final price and the code but keeps its name and place: with a
    // sort of 9 it would otherwise come after c. The removed flag drops b, which was known, while
    // d is new and is listed in spite of it.
    catalogue.updatePurchasablePackage({pack("a", {{"finalPrice", 7}, {"code", "new"}, {"sort", 9}, {"name", "other"}}),
                                        pack("b", {{"removed", true}}), pack("d", {{"removed", true}, {"sort", 4}})});
    EXPECT_THAT(livesPacks(), ElementsAre("a", "c", "d"));
    EXPECT_EQ(held->finalPrice(), 7);
    EXPECT_EQ(held->paymentCode, "new");
    EXPECT_EQ(held->name, "n");

    // This handler takes a single pack instead of a list, and a sort of 0 puts it in front.
    catalogue.updateKeys().front().handler(pack("single", {{"sort", 0}}));
    EXPECT_THAT(livesPacks(), ElementsAre("single", "a", "c", "d"));
    catalogue.removePurchasablePackagesByType("livesPack");
    EXPECT_THAT(livesPacks(), ElementsAre());
}

TEST_F(Catalogue, AMergeLeavesOutAPackThatCannotBeReadAndTakesTheRest) {
    for (const Json& fault : {Json{{"price", "cheap"}}, Json{{"code", nullptr}}, Json{{"removed", "yes"}}}) {
        // Each fault starts again from the same two packs.
        catalogue.removePurchasablePackagesByType("livesPack");
        catalogue.loadPurchasablePackages({pack("a"), pack("b", {{"sort", 2}})});
        // The faulty entry leaves b as it was and does not add x. The entries after it still
        // count, so b gets its price of 4 from the next one and c is added.
        catalogue.updatePurchasablePackage({pack("a", {{"finalPrice", 3}}), pack("b", fault), pack("x", fault),
                                            pack("b", {{"finalPrice", 4}}), pack("c", {{"sort", 5}})});
        EXPECT_EQ(found(catalogue.getPurchasablePackageById("a")).finalPrice(), 3) << fault;
        EXPECT_EQ(found(catalogue.getPurchasablePackageById("b")).finalPrice(), 4) << fault;
        EXPECT_THAT(livesPacks(), ElementsAre("a", "b", "c")) << fault;
    }
}

TEST_F(Catalogue, PricesAreRoundedAndWrittenInThePlayersCurrency) {
    // Both dollar amounts lie exactly between two cents and go to the even one: 2.125 to 2.12 and
    // 2.375 to 2.38. Roubles are multiplied by the rate, 2 * 60 = 120, but the code in small
    // letters gets neither rate nor sign. Method 0 is priced in gold whatever the currency.
    const struct {
        const char* currency;
        float rate;
        int method;
        float finalPrice;
        const char* text;
    } cases[] = {
        {"USD", 1, 1, 2.125f, "$2.12"}, {"USD", 1, 1, 2.375f, "$2.38"}, {"RUB", 60, 1, 2, "120 р."},
        {"rub", 60, 1, 2, "2"},         {"RUB", 60, 0, 1, "1 gold"},    {"USD", 1, 0, 25, "25 gold"},
    };
    for (const auto& each : cases) {
        CurrencyManager::instance().init(0, CurrencySettings{0, 1 / each.rate, each.rate, each.currency});
        const Json changes = {{"paymentMethod", each.method}, {"finalPrice", each.finalPrice}};
        EXPECT_EQ(found(PurchasablePackage::fromObject(pack("a", changes))).getFinalPriceString(), each.text);
    }

    const PackagePtr sale = PurchasablePackage::fromObject(pack("a", {{"price", 120.5}, {"finalPrice", 99}}));
    EXPECT_EQ(sale->getFormerPriceString(), "103.95 ");
    // The saving is 120.5 - 99 = 21.5, and 21.5 / 120.5 is 17.8 percent, rounded to 18.
    EXPECT_EQ(sale->getSalePercentString(), "-18%");
    EXPECT_EQ(sale->getAbsolutSaleString(), "21.50 gold");
}

TEST_F(Catalogue, ItemsAreNamedInASentence) {
    // An unknown type is left out, a count of 1 is not written, and the last name is joined with
    // "and".
    EXPECT_EQ(ValuableItem::makeItemsNamesString({{"gold", 5}, {"unknown", 1}, {"life", 1}, {"ticket", 2}}),
              "Gold x5, Life and Ticket x2");
    EXPECT_EQ(ValuableItem::makeItemsNamesString({{"gold", 1}}), "Gold");
}

TEST_F(Catalogue, TheSmallestGoldPackThatCoversAShortfallIsRecommended) {
    PackageList packs;
    for (const int coins : {100, 600, 250, 250}) {
        packs.push_back(PurchasablePackage::fromObject(pack("g", {{"items", {{{"type", "gold"}, {"count", coins}}}}})));
    }
    // Both packs of 250 cover 120 with the least excess, and the earlier one wins, at index 2. No
    // pack reaches 700, so the answer there is -1, the same as when there is no shortfall.
    EXPECT_EQ(GoldStore::recommendedPackageIndex(packs, 120), 2);
    EXPECT_EQ(GoldStore::recommendedPackageIndex(packs, 700), -1);
    EXPECT_EQ(GoldStore::recommendedPackageIndex(packs, GoldStore::NO_SHORTFALL), -1);
}

TEST(PostingLinks, ANewerLinkReplacesTheOlderAndABrokenEntryTouchesNone) {
    PostingManager posting;
    posting.UpdatePostingData(Json::parse(R"([{"type": "levelBeaten", "link": "a"}])"));
    // The entry without a link has the same type as the good one before it and must not wipe its
    // "b"; the bare number must not stop the update either.
    posting.UpdatePostingData(Json::parse(R"([{"type": "levelBeaten", "link": "b"}, {"type": "levelBeaten"}, 3])"));
    EXPECT_EQ(found(posting.GetPostingDataByType("levelBeaten")).link, "b");
    EXPECT_FALSE(posting.GetPostingDataByType("episodeBeaten"));
}

} // namespace
