/*
 * Carries one purchase through to a reply or a cancellation. attempt() chooses the path: it
 * cancels, sends the request, or opens the gold store, whose purchase event leads back to
 * attempt(). The pack, boosters, level and origin are kept as members, because a retry after a
 * server error or a visit to the store needs them again.
 */
#include "services/economy/PurchaseProcessor.h"

#include "net/ErrorManager.h"
#include "net/NetworkManager.h"
#include "platform/core/Strings.h"
#include "services/analytics/StatisticManager.h"
#include "services/economy/CurrencyManager.h"
#include "services/economy/GoldStore.h"
#include "shell/Managers.h"

#include <fmt/format.h>

void PurchaseProcessor::purchase(PackagePtr pack, std::vector<std::string> boostersToApply,
                                 std::optional<std::string> levelId, int purchaseOrigin) {
    // The cancel callback may run inside attempt() and let go of the caller's pointer. This one
    // keeps the object until the method returns.
    const auto keepAlive = shared_from_this();
    curPackage = std::move(pack);
    apply = std::move(boostersToApply);
    lid = std::move(levelId);
    origin = purchaseOrigin;
    attempt();
}

void PurchaseProcessor::attempt() {
    if (curPackage->paymentMethod() != PaymentMethods::INGAME_CURRENCY)
        onPurchaseCanceled(0); // the game takes no money
    else if (curPackage->finalPrice() <= static_cast<float>(CurrencyManager::instance().userGold()))
        pay();
    else
        askForGold();
}

void PurchaseProcessor::pay() {
    StatisticManager::CollectStatisticsEvent(EventsTypes::PURCHASE,
                                             {{StatisticsParams::PLACE, origin},
                                              {StatisticsParams::ID, curPackage->id},
                                              {StatisticsParams::PURCHASE_CODE, curPackage->paymentCode}});
    // The request is a method of its own so that a retry after an error sends it again without
    // reporting the purchase event a second time.
    BuyRequest();
    StatisticManager::AddEndGameStatisticsParamValue(EndGameStatisticsParams::GOLD_SPENT,
                                                     Strings::number(curPackage->finalPrice()));
}

void PurchaseProcessor::BuyRequest() {
    Json buyParams = {{"code", curPackage->paymentCode}};
    if (!apply.empty())
        buyParams["apply"] = fmt::format("{}", fmt::join(apply, "&apply="));
    manager<NetworkManager>().GetRequest(RequestURLS::BUY, std::move(buyParams), {this, &PurchaseProcessor::onBuyReply},
                                         false, Register::useVirtualServer);
}

void PurchaseProcessor::onBuyReply(const Json& reply, const ServerErrors& errors) {
    if (!errors.empty()) {
        // Only the first error is shown. Its two callbacks either send the request again or end
        // the purchase.
        ErrorManager::ShowError(errors.front(), {this, &PurchaseProcessor::BuyRequest},
                                {this, &PurchaseProcessor::cancel});
    } else if (!reply.contains("userData")) {
        cancel(); // the server does not know the pack, and has charged nothing
    } else {
        StatisticManager::SendMessage(StatisticEventsTypes::purchase,
                                      {{PurchaseType::inGame, {{curPackage->name, curPackage->finalPrice()}}}});
        onPurchaseComplete(curPackage, reply);
    }
}

void PurchaseProcessor::askForGold() {
    // The member is weak, so this local pointer is what keeps a new store alive until showStore()
    // has handed it to its menu. A store that still exists is used again.
    std::shared_ptr<GoldStore> store = goldStore.lock();
    if (!store)
        goldStore = store = std::make_shared<GoldStore>();
    store->onGoldPurchased.reattach(this, &PurchaseProcessor::onGoldBought);
    store->onPurchaseCanceled.reattach(this, &PurchaseProcessor::cancel);
    // A price of 12 with 5 gold in hand asks for 7, and the store recommends the smallest pack
    // with at least that many coins.
    const float shortfall =
        std::trunc(curPackage->finalPrice()) - static_cast<float>(CurrencyManager::instance().userGold());
    store->showStore(math::roundToInt(shortfall), origin, lid);
}

// The listeners go first, then the balance is read afresh. If the gold is still short, attempt()
// opens the store once more and attaches them again.
void PurchaseProcessor::onGoldBought() {
    drop();
    attempt();
}

void PurchaseProcessor::cancel() {
    drop();
    onPurchaseCanceled(0);
}

void PurchaseProcessor::drop() {
    // The store's listeners hold this processor, so removing them could destroy it between the two
    // calls.
    const auto keepAlive = shared_from_this();
    if (const auto store = goldStore.lock()) {
        store->onGoldPurchased.removeAll(this);
        store->onPurchaseCanceled.removeAll(this);
    }
}
