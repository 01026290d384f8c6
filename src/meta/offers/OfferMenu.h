#pragma once

#include "meta/offers/OfferData.h"
#include "platform/ui/Text.h"
#include "shell/menus/StandartMenu.h"

namespace Match3Core::Offer {

/// How a showing ended, in the words of the analytics.
namespace OfferShowAct {
constexpr const char* payment = "Купил";
constexpr const char* close = "Закрыл окно";
constexpr const char* buyNoPayment = "Нажал на кнопку \"Купить\", но не купил";
} // namespace OfferShowAct

struct OfferMenuParams : MenuParams {
    OfferMenuParams(OfferPtr offer, std::string point) : offerData(std::move(offer)), showPoint(std::move(point)) {}

    OfferPtr offerData;
    std::string showPoint;
};

/// Shows an offer's first pack under a shower of coins, and sells it.
class OfferMenu final : public StandartMenu {
public:
    OfferMenu() { closedScale = 0.25f; }

    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void StartShowAnimation() override;
    void ShowComplete() override;
    void StartCloseAnimation() override;
    void CloseComplete() override;

    void BuyIt();

    Ref<Text> coinsCountText;
    Ref<Text> coinsPriceText;
    Ref<Text> coinsOldPriceText;
    /// Its children are the coins, where they come to rest.
    Ref<SceneObject> coinsContainer;

private:
    struct Coin {
        Ref<SceneObject> object;
        Vec2 resultPosition;
    };

    void LiftCoins();
    void DropCoins();
    void PurchaseComplete();

    OfferPtr offerData;
    std::string offerStaticAct;
    std::string showPointType;
    /// From the lowest up.
    std::vector<Coin> coins;
};

} // namespace Match3Core::Offer

using Match3Core::Offer::OfferMenu;
using Match3Core::Offer::OfferMenuParams;
