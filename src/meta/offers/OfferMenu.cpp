/*
 * Runs the window that sells one offer. Init stores the offer and the show point that everything
 * later relies on. The coins are lifted out of place when the opening animation starts and fall
 * once it has finished. Meanwhile one field keeps the outcome: it starts as a plain close, changes
 * when the player tries to buy and again when the payment succeeds, and is sent to the analytics
 * as the window begins to close.
 */
#include "meta/offers/OfferMenu.h"

#include "meta/offers/OfferManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "services/analytics/StatisticManager.h"
#include "services/economy/IPurchasablePackageManager.h"
#include "services/economy/PurchaseProcessor.h"
#include "services/lang/LangManager.h"
#include "services/sound/SoundManager.h"
#include "services/util/Tables.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"

namespace Match3Core::Offer {
namespace {

constexpr float COIN_START_Y = 800;
constexpr float COIN_FALL_SECONDS = 0.6f;

/// The show points in the words of the analytics.
const std::map<std::string, std::string> PLACES = {{ShowPointType::BY_BUTTON, "По нажатию на кнопку"},
                                                   {ShowPointType::ENTER_GAME, "Вход в игру"},
                                                   {ShowPointType::BANK_CANCELED, "Выход из банка"},
                                                   {ShowPointType::LEVEL_LOSE, "После проигрыша"},
                                                   {ShowPointType::LEVEL_WIN, "После выигрыша"}};

} // namespace

void OfferMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    const auto& params = param.as<OfferMenuParams>();
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    offerData = params.offerData;
    showPointType = params.showPoint;

    const PackagePtr sold = offerData ? offerData->firstPackage() : nullptr;
    // An empty pack takes the place of a missing one, so the texts below need no null checks.
    const PurchasablePackage pack = sold ? *sold : PurchasablePackage();
    const int count = pack.firstItemCount();
    coinsCountText->text = fmt::format("{} {}", count, LangManager::instance().setWordNumber("vnBullion", count));
    // Nothing to pay reads better as a word than as a price of 0.
    coinsPriceText->text =
        pack.finalPrice() == 0 ? localized("offerFree") : localized("only") + " " + Strings::number(pack.finalPrice());
    coinsOldPriceText->text = localized("hotOfferFormerPrice") + " " + pack.getFormerPriceString();
    coinsOldPriceText->object().setActive(pack.isDiscounted());
}

void OfferMenu::StartShowAnimation() {
    // A window that is already closing keeps its outcome and its coins as they are.
    if (!isClosing()) {
        LiftCoins();
        offerStaticAct = OfferShowAct::close;
    }
    StandartMenu::StartShowAnimation();
}

void OfferMenu::ShowComplete() {
    EventManager::ShowBalance(true);
    StandartMenu::ShowComplete();
    DropCoins();
}

void OfferMenu::LiftCoins() {
    // The resting places are read once, before the first lift. Read again later, they could be
    // those of lifted or falling coins.
    if (coins.empty()) {
        for (SceneObject* coin : coinsContainer->children())
            coins.push_back({coin, coin->rect().anchoredPosition});
        // Lowest first, so that the pile fills from the bottom. Coins of equal height keep the
        // order of the children.
        std::stable_sort(coins.begin(), coins.end(),
                         [](const Coin& a, const Coin& b) { return a.resultPosition.y < b.resultPosition.y; });
    }
    for (const Coin& coin : coins) {
        // A fall still under way would pull the coin down again.
        killTweens(*coin.object);
        coin.object->rect().anchoredPosition = {coin.resultPosition.x, COIN_START_Y};
        coin.object->setAngle(Random::range(-60.f, 60.f));
    }
}

void OfferMenu::DropCoins() {
    float delay = 0;
    for (const Coin& coin : coins) {
        tweenAnchoredPosition(*coin.object, coin.resultPosition, COIN_FALL_SECONDS).ease(Ease::InQuart).delay(delay);
        tweenAngle(*coin.object, 0, COIN_FALL_SECONDS).delay(delay);
        // Each coin starts 0.02 seconds after the one before: the eleventh sets off at 0.2 and
        // lands at 0.8.
        delay += 0.02f;
    }
}

void OfferMenu::BuyIt() {
    // Set before any check, so an attempt that ends without payment is still reported as one.
    offerStaticAct = OfferShowAct::buyNoPayment;
    if (!offerData) {
        Log::warning("OfferData is NULL");
        return;
    }
    // A pack that has left the catalogue since would never call back.
    auto& catalogue = manager<IPurchasablePackageManager>();
    const PackagePtr pack = offerData->firstPackage();
    if (pack && catalogue.getPurchasablePackageById(pack->id)) {
        // Blocks a second tap while the purchase runs. Both callbacks lead to StartCloseAnimation,
        // whether it succeeds or not.
        setInteractable(false);
        catalogue.buyPurchasablePackage(pack->id, {this, &OfferMenu::PurchaseComplete},
                                        {this, &OfferMenu::StartCloseAnimation});
    }
}

void OfferMenu::PurchaseComplete() {
    // Has to precede the closing call, which reports this value.
    offerStaticAct = OfferShowAct::payment;
    if (auto* offers = findManager<OfferManager>())
        offers->offerTaken(offerData);
    StartCloseAnimation();
}

void OfferMenu::StartCloseAnimation() {
    // Reports once, even if closing is requested again while it is under way.
    if (offerData && !isClosing()) {
        Json outcome;
        // Nested as title, then show point, then outcome.
        outcome[offerData->titleId][lookUp(PLACES, showPointType)] = offerStaticAct;
        StatisticManager::SendMessage(StatisticEventsTypes::offerShow, outcome);
    }
    StandartMenu::StartCloseAnimation();
}

void OfferMenu::CloseComplete() {
    // Undoes what ShowComplete switched on.
    EventManager::ShowBalance(false);
    SoundManager::instance().PlayButtonSound();
    StandartMenu::CloseComplete();
}

} // namespace Match3Core::Offer
