#pragma once

#include "platform/core/Callback.h"

#include <string>

/// Told whether the video was watched to its reward.
using RewardedVideoCallback = Callback<bool>;

/// The adapter of one advert network. By itself it has no adverts.
class BaseAd : public Object {
public:
    virtual void Init() {}
    virtual void SetGDRP(bool /*value*/) {}

    virtual void LoadInterstitial() {}
    virtual void LoadRewarded() {}
    virtual void LoadBanner() {}
    virtual bool IsLoadedInterstitial() const { return false; }
    virtual bool IsLoadedVideo() const { return false; }
    virtual bool IsLoadedBanner() const { return true; }

    virtual void Showinterstitial() {}
    virtual void ShowVideo(RewardedVideoCallback /*callback*/) {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}

    /// Delivers the running video's result at the end of the frame. The first result of a video stands.
    virtual void ApplyReward(bool result);

    const std::string& GetInterstitialUnit() const;
    const std::string& GetRewardedUnit() const;
    const std::string& GetBannerUnit() const;

    std::string interstitialAndroidAdUnitId;
    std::string interstitialIosAdUnitId;
    std::string rewardedAndroidAdUnitId;
    std::string rewardedIosAdUnitId;
    std::string bannerAndroidAdUnitId;
    std::string bannerIosAdUnitId;
    bool isLoadingInterstitial = false;
    bool isLoadingRewarded = false;

protected:
    RewardedVideoCallback rewardedVideoCallback;
};
