/*
 * Owns the advert networks and the analytics sinks, and picks the network for each request.
 * create() fills both lists from the kits, awake() initialises them and starts the loading loop,
 * and the show methods take the first network that reports itself ready. The player's switches are
 * checked here, before a network is asked.
 */
#include "services/ads/AdsAnalyticsManager.h"

#include "platform/core/StaticReset.h"
#include "platform/sdk/Kits.h"
#include "services/ads/AdSwitches.h"
#include "services/ads/MediationAd.h"
#include "services/ads/ShowParams.h"
#include "services/analytics/AttributionAnalytics.h"
#include "services/analytics/MetricsAnalytics.h"

namespace {

constexpr float RELOAD_SECONDS = 30;

// The lists are static and outlive the component, so they have to be emptied separately.
const StaticReset reset([] {
    AdsAnalyticsManager::rewardedObservers.clear();
    AdsAnalyticsManager::consentObservers.clear();
});

} // namespace

void AdsAnalyticsManager::create() {
    Assembly assembly;
    // awake() initialises what it finds in the lists, so they must be filled before it runs.
    auto& made = SceneObject::create("AdsAnalyticsManager").add<AdsAnalyticsManager>();
    if (kits().adverts)
        made.ads.push_back(std::make_unique<MediationAd>(*kits().adverts));
    if (kits().analytics)
        made.analytics.push_back(std::make_unique<MetricsAnalytics>(*kits().analytics));
    if (kits().attribution)
        made.analytics.push_back(std::make_unique<AttributionAnalytics>(*kits().attribution));
}

void AdsAnalyticsManager::awake() {
    // Returns before anything is initialised, so the first instance keeps its networks and its
    // loop.
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    object().makePersistent();
    for (const auto& network : ads)
        network->Init();
    tellSinks(&IAnalytics::Init);
    startRoutine(KeepAdsLoaded());
}

// Loading does nothing while an advert is ready, so each round replaces one that was shown or
// retries one that failed, at most 30 seconds later.
Routine AdsAnalyticsManager::KeepAdsLoaded() {
    while (true) {
        LoadInterstitial();
        LoadRewarded();
        co_await seconds(RELOAD_SECONDS);
    }
}

// Takes the check as a member pointer so that all formats share one search. Null when no network
// passes.
BaseAd* AdsAnalyticsManager::firstWith(bool (BaseAd::*isLoaded)() const) const {
    for (const auto& network : ads)
        if ((*network.*isLoaded)())
            return network.get();
    return nullptr;
}

bool AdsAnalyticsManager::ShowInterstitial() {
    // Asked at every show, since an advert may have been loaded before the player's settings
    // changed.
    if (AdSwitches::interstitialsRefused())
        return false;
    BaseAd* network = firstWith(&BaseAd::IsLoadedInterstitial);
    if (network) {
        network->isLoadingInterstitial = false;
        network->Showinterstitial();
    }
    video_ads_watch("", "ok", AdType::INTERSTITIAL);
    return network;
}

void AdsAnalyticsManager::ShowRewarded(RewardedVideoCallback callback, const std::string& placement) {
    BaseAd* network = firstWith(&BaseAd::IsLoadedVideo);
    if (!network) {
        LoadRewarded();
        return;
    }
    network->isLoadingRewarded = false;
    network->ShowVideo(std::move(callback));
    video_ads_watch(placement, "ok", AdType::REWARDED);
}

// A network that doesn't override IsLoadedBanner() counts as ready.
void AdsAnalyticsManager::ShowBanner() {
    BaseAd* network = firstWith(&BaseAd::IsLoadedBanner);
    if (network && !AdSwitches::adsRemoved())
        network->ShowBanner();
}

// Does not look at the switches, so a banner already on screen can still be taken down after
// adverts are removed.
void AdsAnalyticsManager::HideBanner() {
    for (const auto& network : ads)
        if (network->IsLoadedBanner())
            network->HideBanner();
}

// One ready network is enough to skip the load; otherwise all of them are asked, and the order of
// `ads` decides at the show.
void AdsAnalyticsManager::LoadInterstitial() {
    if (AdSwitches::adsRemoved() || CanShowInterstitial())
        return;
    for (const auto& network : ads) {
        network->isLoadingInterstitial = true;
        network->LoadInterstitial();
    }
}

// Unlike interstitials, rewarded videos ignore the switches, so a player who removed adverts can
// still earn rewards.
void AdsAnalyticsManager::LoadRewarded() {
    if (CanShowRewarded())
        return;
    for (const auto& network : ads) {
        network->isLoadingRewarded = true;
        network->LoadRewarded();
    }
}

void AdsAnalyticsManager::LoadBanner() {
    if (AdSwitches::adsRemoved())
        return;
    for (const auto& network : ads)
        network->LoadBanner();
}

void AdsAnalyticsManager::SetGDRP(bool value) {
    for (const auto& network : ads)
        network->SetGDRP(value);
    tellSinks(&IAnalytics::SetGDRP, value);
}
