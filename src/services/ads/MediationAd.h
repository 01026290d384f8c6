/*
 * Declares a BaseAd whose consent, loading, showing and banner calls are overridden to work
 * through the one AdKit handed in at construction.
 */
#pragma once

#include "platform/sdk/AdKit.h"
#include "services/ads/BaseAd.h"

/// The adapter of the advert mediation kit.
class MediationAd final : public BaseAd {
public:
    // Explicit, so that an AdKit is not silently converted into an advert service.
    explicit MediationAd(AdKit& adKit);

    void Init() override;
    void SetGDRP(bool value) override;

    void LoadInterstitial() override;
    void LoadRewarded() override;
    bool IsLoadedInterstitial() const override;
    bool IsLoadedVideo() const override;

    void Showinterstitial() override;
    void ShowVideo(RewardedVideoCallback callback) override;
    void ShowBanner() override;
    void HideBanner() override;

private:
    void OnInitialised(bool consentApplies);
    void ApplyConsent();
    void SetUpInterstitials();
    void SetUpRewardedVideos();

    Ref<AdKit> kit;
};
