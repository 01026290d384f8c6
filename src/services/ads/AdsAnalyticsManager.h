#pragma once

#include "platform/scene/SceneObject.h"
#include "services/ads/BaseAd.h"
#include "services/analytics/AnalyticsSinks.h"

class IRewardedObserver {
public:
    virtual ~IRewardedObserver() = default;

    virtual void OnRewardedReady() = 0;
    virtual void OnRewardedNotReady() = 0;
    virtual void OnReward() = 0;
};

class IConsentObserver {
public:
    virtual ~IConsentObserver() = default;

    /// The player has to be asked for consent.
    virtual void OnConsentDialog() = 0;
};

/// Keeps adverts loaded for the whole run and shows the first that is ready. It is also the way to the analytics sinks.
class AdsAnalyticsManager final : public Component, public AnalyticsSinks {
public:
    static inline Ref<AdsAnalyticsManager> instance;
    static inline std::vector<Ref<IRewardedObserver>> rewardedObservers;
    static inline std::vector<Ref<IConsentObserver>> consentObservers;

    /// Its scene object, with an adapter or a sink for each kit that was handed in.
    static void create();

    /// A second one destroys itself.
    void awake() override;

    bool CanShowInterstitial() const { return firstWith(&BaseAd::IsLoadedInterstitial); }
    bool CanShowRewarded() const { return firstWith(&BaseAd::IsLoadedVideo); }

    /// False when the player's settings refuse it, or none is loaded; otherwise `interstitialCallback` follows.
    bool ShowInterstitial();
    /// With no video loaded it only starts a load, and never calls back.
    void ShowRewarded(RewardedVideoCallback callback, const std::string& placement);
    void ShowBanner();
    void HideBanner();

    void LoadInterstitial();
    void LoadRewarded();
    void LoadBanner();

    /// Tells the networks and the sinks whether the player has consented.
    void SetGDRP(bool value);

    /// In order of priority.
    std::vector<std::unique_ptr<BaseAd>> ads;
    /// True when an interstitial has closed, false when it failed to show.
    Callback<bool> interstitialCallback;

private:
    Routine KeepAdsLoaded();
    BaseAd* firstWith(bool (BaseAd::*isLoaded)() const) const;
};
