/*
 * Drives pack and gold purchases in the served game, by tapping the menus or by asking the
 * catalogue directly, and checks the gold, lives, boosters and reports that they leave. A purchase
 * started with buyLives tells its outcome to the fixture, through bought or cancelled. When the
 * gold is short it opens the gold store and waits: gold bought there lets the wanted pack go
 * through, and closing the store cancels. Each test launches to the map before it touches a pack,
 * because the packs and balances belong to the managers of the running game.
 */
#include "level/boosters/BoostersManager.h"
#include "net/Register.h"
#include "platform/Engine.h"
#include "platform/scene/Screen.h"
#include "services/economy/CurrencyManager.h"
#include "services/economy/PurchasablePackageManager.h"
#include "services/economy/PurchaseProcessor.h"
#include "services/store/DynamicScrollView.h"
#include "services/store/PurchasePackMenu.h"
#include "support/Found.h"
#include "support/ServedGameTest.h"

namespace {

class Purchase : public ServedGameTest {
protected:
    static PurchasablePackageManager& catalogue() { return manager<PurchasablePackageManager>(); }
    // Looked up afresh on each call. A change made to the pack it returns has to reach the later
    // lookups too; TooLittleBoughtGoldOpensTheStoreAgain relies on that.
    static PackagePtr livesPack() { return foundFirst(catalogue().getPurchasablesPackageByType("livesPack")); }
    static int livesPrice() { return static_cast<int>(found(livesPack()).finalPrice()); }
    static int lives() { return manager<UserDataManager>().lives(); }

    // Starts the purchase without a pack menu and hands back its processor, which a test can drop
    // to abandon the purchase. Both callbacks write to this fixture.
    Ref<PurchaseProcessor> buyLives() {
        return catalogue().buyPurchasablePackage(
            found(livesPack()).id,
            {Owner::none(), [this](const PackagePtr& pack, const Json&) { bought.push_back(pack->id); }},
            {Owner::none(), [this] { ++cancelled; }});
    }

    // The state a finished flow must leave. Waiting for the menus is not enough: a flow could
    // close its window and still leave the map blocked, so the block and the store button are
    // checked as well.
    void expectAUsableMap() {
        game.waitForNoMenu();
        EXPECT_FALSE(game.isMapBlocked());
        EXPECT_TRUE(Robot::findTappable("GoldStoreButton"));
    }

    // Ids in the order of the success callbacks. Repeats are kept, so a pack granted twice shows
    // as two entries.
    std::vector<std::string> bought;
    // A count and not a flag, so that a second cancellation of the same purchase is noticed.
    int cancelled = 0;
};

// The gold equals the price, so a check that demanded more than the price would refuse the
// purchase. The balance must end on exactly 0.
TEST_F(Purchase, ExactlyThePriceBuysAPackFromItsMenu) {
    game.launchToMap({.level = 20, .gold = 36, .boosters = 0});
    const PackageList packs = catalogue().getPurchasablesPackageByType("tokenRemoverPack");
    // Stops the test if the catalogue no longer asks the 36 gold seeded above, as the later sums
    // depend on it.
    ASSERT_EQ(found(packs.at(1)).finalPrice(), 36);
    manager<MenuManager>().AddMenu(MenuType::PURCHASABLE_PACK_MENU, ShowPriority::High,
                                   BuyPurchasablePackageMenuParams(packs));
    game.waitForMenu(MenuType::PURCHASABLE_PACK_MENU);
    // The cells are named from 1, so Pack2 shows packs.at(1).
    EXPECT_EQ(found(found(found(SceneObject::find("Pack2")).findChild("Sale")).getInChildren<Text>()).text,
              "SALE\n-20%");

    game.tap("Pack2/BuyButton");
    expectAUsableMap();
    EXPECT_EQ(gold(), 0);
    // The player started with no boosters, so these 3 are the content of the pack alone.
    EXPECT_EQ(found(manager<BoostersManager>().getBoosterPackageById("TOKEN_REMOVER")).count(), 3);
    EXPECT_EQ(reported(R"(Покупки {"Внутриигровая покупка":{"TOKEN_REMOVER x3":36.0}})"), 1);
}

// The menu is given packs 0 and 2, so its second cell shows the third pack. A cell that bought by
// its rank in the catalogue would take pack 1, with 3 boosters for 36 gold, instead of the 10
// boosters expected here.
TEST_F(Purchase, ACellBuysThePackThatItShowsWhenTheRanksHaveAGap) {
    game.launchToMap({.level = 20, .gold = 200, .boosters = 0});
    const PackageList boosterPacks = catalogue().getPurchasablesPackageByType("tokenRemoverPack");
    manager<MenuManager>().AddMenu(MenuType::PURCHASABLE_PACK_MENU, ShowPriority::High,
                                   BuyPurchasablePackageMenuParams({boosterPacks.at(0), boosterPacks.at(2)}));
    game.waitForMenu(MenuType::PURCHASABLE_PACK_MENU);
    game.tap("Pack2/BuyButton");
    expectAUsableMap();
    EXPECT_EQ(found(manager<BoostersManager>().getBoosterPackageById("TOKEN_REMOVER")).count(), 10);
    EXPECT_EQ(gold(), 200 - static_cast<int>(boosterPacks[2]->finalPrice()));

    // The same gap for the gold store. The full list is copied first, so goldPacks[2] still means
    // the third pack after the store's own list has shrunk to two.
    const PackageList goldPacks = CurrencyManager::instance().goldPackages();
    CurrencyManager::instance().setGoldPackages({goldPacks.at(0), goldPacks.at(2)});
    const int before = gold();
    game.tap("GoldStoreButton");
    game.waitForMenu(MenuType::GOLD_STORE);
    game.tap("Pack2/BuyButton");
    expectAUsableMap();
    // A gold pack pays the count of its first item plus its free extra.
    EXPECT_EQ(gold(), before + goldPacks[2]->firstItemCount() + goldPacks[2]->freeCount);
}

TEST_F(Purchase, AResizeLaysTheOpenStoreOutAsOpeningItAtTheNewSizeWould) {
    game.launchToMap({.level = 1});
    // Cell height and content height, the two sizes by which the layouts are compared.
    const auto layout = [] {
        const auto& list = found(found(SceneObject::find("GoldStoreMenu")).getInChildren<DynamicScrollView>());
        return std::pair(list.gridLayout->cellSize.y, list.scrollContent->rect().sizeDelta.y);
    };
    const auto openStore = [this] {
        game.tap("GoldStoreButton");
        game.waitForMenu(MenuType::GOLD_STORE);
    };
    std::map<int, std::pair<float, float>> opened;
    for (const int width : {Screen::MIN_WIDTH, Screen::MAX_WIDTH}) {
        Engine::current().screenWidth = width;
        // The wait gives the game time to notice the new width before the store is opened.
        game.robot.wait(1);
        openStore();
        opened[width] = layout();
        game.tap("GoldStoreMenu/CloseButton");
        expectAUsableMap();
    }
    // If both widths gave the same cell height, the comparison below would pass even when a resize
    // changed nothing.
    ASSERT_NE(opened[Screen::MIN_WIDTH].first, opened[Screen::MAX_WIDTH].first);

    // The window still has MAX_WIDTH from the loop above, so starting with MIN_WIDTH makes both
    // steps below real changes of an open store.
    openStore();
    for (const int width : {Screen::MIN_WIDTH, Screen::MAX_WIDTH}) {
        Engine::current().screenWidth = width;
        game.robot.wait(1);
        EXPECT_EQ(layout(), opened[width]) << width;
    }
}

// With 3 gold the lives cannot be paid for, so the gold store opens by itself. Closing it has to
// end the waiting purchase too.
TEST_F(Purchase, ClosingTheStoreOfAShortfallCancelsOnce) {
    game.launchToMap({.level = 1, .gold = 3, .lives = 1});
    buyLives();
    game.tap("GoldStoreMenu/CloseButton");
    expectAUsableMap();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(gold(), 3);
}

TEST_F(Purchase, GoldBoughtForAShortfallBuysTheWantedPackOnce) {
    game.launchToMap({.level = 1, .gold = 3, .lives = 1});
    // Only the first item is counted, so the sum below holds while this pack has no free extra.
    const int coins = found(foundFirst(CurrencyManager::instance().goldPackages())).firstItemCount();
    buyLives();
    game.tap("Pack1/BuyButton");
    expectAUsableMap();
    // The single tap bought gold, and the waiting purchase then went on by itself. The list must
    // hold the id once.
    EXPECT_THAT(bought, testing::ElementsAre(found(livesPack()).id));
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(gold(), 3 + coins - livesPrice());
    EXPECT_EQ(lives(), 5);
}

TEST_F(Purchase, TooLittleBoughtGoldOpensTheStoreAgain) {
    game.launchToMap({.level = 1, .gold = 0, .lives = 1});
    // Gives the lives pack another pack's data, with a price that one Pack1 does not cover and two
    // do.
    found(livesPack()).updateFrom(found(catalogue().getPurchasablePackageById("tokenRemover3")));
    buyLives();
    game.tap("Pack1/BuyButton");
    // The store has to come back with the purchase still waiting: nothing is bought yet, and
    // nothing may be cancelled.
    game.waitForMenu(MenuType::GOLD_STORE);
    EXPECT_TRUE(bought.empty());
    game.tap("Pack1/BuyButton");
    expectAUsableMap();
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(Purchase, ADroppedPurchaseLeavesTheBoughtGoldAlone) {
    game.launchToMap({.level = 1, .gold = 3, .lives = 1});
    // Dropped while the gold store that it opened is still on the screen, so the gold is bought
    // with no purchase left to spend it.
    found(buyLives()).drop();
    game.tap("Pack1/BuyButton");
    expectAUsableMap();
    // There is more than enough gold for the lives, so they stay at 1 because of the drop and not
    // for lack of gold.
    EXPECT_GT(gold(), livesPrice());
    EXPECT_EQ(lives(), 1);
}

TEST_F(Purchase, AGoldPackThatCannotBeBoughtClosesTheStoreAndCancelsOnce) {
    const std::pair<const char*, std::function<void(PurchasablePackage&)>> cases[] = {
        {"it costs money", [](PurchasablePackage& pack) { pack.setPaymentMethod(PaymentMethods::OUTGAME_CURRENCY); }},
        {"the server does not know it", [](PurchasablePackage& pack) { pack.paymentCode = "unknown"; }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        // The fixture lives through both cases, so the count has to start again for each.
        cancelled = 0;
        game.launchToMap({.level = 1, .gold = 3, .lives = 1});
        // Spoilt after the launch, so that the change lands on the packs of the game now running,
        // and before buyLives opens the store that shows them.
        spoil(found(foundFirst(CurrencyManager::instance().goldPackages())));
        buyLives();
        game.tap("Pack1/BuyButton");
        expectAUsableMap();
        EXPECT_EQ(cancelled, 1);
        EXPECT_EQ(gold(), 3);
        EXPECT_EQ(reported("Покупки"), 0);
    }
}

TEST_F(Purchase, AServerErrorIsRetriedOrDismissedAsACancellation) {
    game.launchToMap({.level = 1, .gold = 100, .lives = 1});
    // With the virtual server off, the purchase goes out as a request, which the broken path then
    // makes fail.
    Register::useVirtualServer = false;
    breakPath(RequestURLS::BUY);
    // Forgets the requests of the launch, so that the count below covers the purchase alone.
    requests.clear();
    buyLives();
    game.tap("ErrorMenu/RetryButton");
    game.tap("ErrorMenu/CloseButton");
    expectAUsableMap();
    // One request for the purchase and one for the retry; closing the error sends none. It is an
    // ASSERT because the next line indexes both.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].url, requests[1].url);
    EXPECT_EQ(cancelled, 1);
}

} // namespace
