#pragma once

#include "meta/episodes/EpisodeWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/economy/PurchaseProcessor.h"

namespace Match3Core::Menu::Params {

struct OpenEpisodeMenuParams : MenuParams {
    explicit OpenEpisodeMenuParams(int episodeToOpen, OnComplete onBought = {})
        : episodeId(episodeToOpen), episodePurcahseComplete(std::move(onBought)) {}

    int episodeId;
    OnComplete episodePurcahseComplete;
};

} // namespace Match3Core::Menu::Params

using Match3Core::Menu::Params::OpenEpisodeMenuParams;

/// Counts down to the next episode, and sells it at once for gold.
class OpenEpisodeMenu final : public EpisodeWindow {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void StartShowAnimation() override;
    void ShowComplete() override;
    /// Closes at once.
    void StartCloseAnimation() override;

    void Buy();

    Ref<Text> EpisodeNameText;
    Ref<Text> TimeToUnlock;
    Ref<Text> BuyText;
    Ref<Text> PriceText;
    Ref<Button> buyButton;
    /// The price with its coin.
    Ref<SceneObject> priceTag;

private:
    void TimeUpdate(std::chrono::milliseconds timeSpan);
    void onCountdownEnded();
    void PurchaseComplete(const PackagePtr& package, const Json& reply);
    void withdrawOffer();

    /// Null when the episode cannot be bought, or no longer.
    PackagePtr pack_;
    Ref<PurchaseProcessor> purchase_;
    OnComplete episodePurcahseComplete;
};
