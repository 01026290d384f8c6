/*
 * Checks when offers show, what their buttons do and that a gift is paid once. The offers are put
 * into the server's initial data before the launch, then the tests enter the map, visit the store
 * or start the game again, and look at the top menu, the gold and the offer button. What counts as
 * a run matters throughout: loading the map again stays within one, while a relaunch begins the
 * next.
 */
#include "builtin/ServerContent.h"
#include "meta/offers/OfferManager.h"
#include "services/economy/PurchasablePackageManager.h"
#include "shell/navigation/GameSceneManager.h"
#include "support/Found.h"
#include "support/ServedGameTest.h"

namespace {

class Offers : public ServedGameTest {
protected:
    /// Starts on the map with these offers, and leaves open whatever shows.
    void launchWith(const char* offers, int startingGold = 0) {
        // Has to come before the launch, since the game receives its offers with the data it loads
        // at the start.
        initialData["offers"] = Json::parse(offers);
        game.seed({.level = 5, .gold = startingGold});
        game.launch();
        game.passStartScreen();
    }

    void relaunch() {
        game.launch();
        game.passStartScreen();
    }

    void visitTheStore() {
        game.tap("GoldStoreButton");
        game.tap("GoldStoreMenu/CloseButton");
    }

    // Searches below OfferMenu only, as plain names such as "Count" may occur elsewhere in the
    // scene.
    static SceneObject& part(const char* name) { return found(found(SceneObject::find("OfferMenu")).findChild(name)); }
};

TEST_F(Offers, TheFirstMatchingOfferShowsOnEntryAndItsButtonBringsItBack) {
    // Four candidates in order: the first is removed, the second starts from the second entry, and
    // "a" and "b" both match. The earlier one must win, which the 20 gold below confirms.
    launchWith(R"([{"id": "gone", "removed": true, "packages": ["gold200"], "showParams": [{"showPoint": "enterGame"}]},
                   {"id": "never", "packages": ["gold400"], "showParams": [{"showPoint": "enterGame", "startFrom": 2}]},
                   {"id": "a", "title": "A", "packages": ["gold20"], "showParams": [{"showPoint": "enterGame"}]},
                   {"id": "b", "packages": ["gold50"], "showParams": [{"showPoint": "enterGame"}]}])");
    game.waitForMenu(MenuType::OFFER_MENU);
    EXPECT_EQ(found(part("Count").get<Text>()).text, "20 gold");
    EXPECT_FALSE(part("OldPrice").activeSelf());
    game.tap("OfferMenu/CloseButton");
    game.tap("offerButton");
    game.tap("OfferMenu/BuyButton");
    game.waitForNoMenu();
    EXPECT_EQ(gold(), 20);
    // The two reports differ in how the offer was shown and how it ended: on entry and closed,
    // then by the button and bought. Each must be sent exactly once.
    EXPECT_EQ(reported(R"({"A":{"Вход в игру":"Закрыл окно"}})"), 1);
    EXPECT_EQ(reported(R"({"A":{"По нажатию на кнопку":"Купил"}})"), 1);

    // Feeds an update to the manager as the server would. An offer marked as removed must take its
    // button off the map without a reload.
    manager<OfferManager>().updateKeys().front().handler(Json::parse(R"([{"id": "a", "removed": true}])"));
    EXPECT_FALSE(Robot::findTappable("offerButton"));
}

TEST_F(Offers, TheMapReachesEnterGameOnceARun) {
    launchWith(R"([{"id": "gift", "packages": ["welcomeGift"], "showParams": [{"showPoint": "enterGame"}]}])");
    game.waitForMenu(MenuType::OFFER_MENU);
    game.tap("OfferMenu/CloseButton");
    game.waitForNoMenu();
    for (int entry = 0; entry < 2; ++entry) {
        GameSceneManager::LoadMap();
        game.waitForScene(GameScene::Map);
        // Leaves time for an offer to appear, so that the empty top menu means it stayed away and
        // not that it was late.
        game.robot.wait(3);
        EXPECT_EQ(game.topMenu(), "");
        EXPECT_TRUE(Robot::findTappable("offerButton"));
    }
    relaunch();
    game.waitForMenu(MenuType::OFFER_MENU);
}

TEST_F(Offers, TheWelcomeGiftComesOnTheFirstReturnAndIsTakenOnce) {
    // Uses the offers that the built-in server really hands out, so this test also covers their
    // conditions.
    launchWith(ServerContent::initial("offers").dump().c_str());
    game.settleOnMap();
    EXPECT_EQ(game.topMenu(), "");
    relaunch();
    game.waitForMenu(MenuType::OFFER_MENU);
    game.tap("OfferMenu/BuyButton");
    game.waitForNoMenu();
    EXPECT_EQ(gold(), 25);
    // Once taken, the gift box is gone, on this map and the next.
    EXPECT_FALSE(Robot::findTappable("offerButton"));
    GameSceneManager::LoadMap();
    game.waitForScene(GameScene::Map);
    game.robot.wait(3);
    EXPECT_FALSE(Robot::findTappable("offerButton"));

    // Two more launches show that the taken gift is remembered and not offered or paid again.
    for (int launch = 0; launch < 2; ++launch) {
        relaunch();
        game.settleOnMap();
        EXPECT_EQ(game.topMenu(), "");
        EXPECT_FALSE(Robot::findTappable("offerButton"));
    }
    EXPECT_EQ(gold(), 25);
}

TEST_F(Offers, ASignInInTheFirstSessionLeavesTheWelcomeGiftForTheFirstReturn) {
    initialData["offers"] = ServerContent::initial("offers");
    game.seed({.level = 5});
    game.launch();
    game.waitForStartScreen();
    game.tap("PlayButtonsSet2/PlayButton");
    // The sign-in happens within the first session. If it counted as another entry, the gift would
    // already show on this map.
    game.tap("SignInConfirm");
    game.settleOnMap();
    EXPECT_EQ(game.topMenu(), "");
    relaunch();
    game.waitForMenu(MenuType::OFFER_MENU);
}

TEST_F(Offers, LeavingTheStoreWithoutBuyingCountsTowardsAnOffer) {
    launchWith(
        R"([{"id": "a", "packages": ["gold20"], "showParams": [{"showPoint": "bankCanceled", "startFrom": 2}]}])");
    game.tap("GoldStoreButton");
    // A visit that ends in a purchase must not count. If it did, the offer would appear after the
    // next visit, where the check still expects no menu.
    game.tap("Pack1/BuyButton");
    visitTheStore();
    EXPECT_EQ(game.topMenu(), "");
    visitTheStore();
    game.waitForMenu(MenuType::OFFER_MENU);
}

TEST_F(Offers, BuyNeverLeavesTheMenuStuck) {
    // This offer has no id and no title, and the player has no gold, so Buy leads to the gold
    // store instead of a purchase.
    const char* offer = R"([{"packages": ["tokenRemover3"], "showParams": [{"showPoint": "enterGame"}]}])";
    launchWith(offer);
    game.waitForMenu(MenuType::OFFER_MENU);
    EXPECT_TRUE(part("OldPrice").activeSelf());
    game.tap("OfferMenu/BuyButton");
    game.tap("GoldStoreMenu/CloseButton");
    game.waitForNoMenu();
    EXPECT_FALSE(game.isMapBlocked());

    // The offer now points to a package that is no longer known. Buy cannot succeed, but the menu
    // must still react to its close button.
    manager<PurchasablePackageManager>().removePurchasablePackageById("tokenRemover3");
    game.tap("offerButton");
    game.tap("OfferMenu/BuyButton");
    game.tap("OfferMenu/CloseButton");
    game.waitForNoMenu();
}

} // namespace
