/*
 * Adapts the mediation kit to BaseAd. Init() starts the kit, and once that reports back, consent
 * is settled and the advert notifications are connected. Interstitial ends go to the manager's
 * callback, video results through ApplyReward(), and readiness to the observers.
 */
#include "services/ads/MediationAd.h"

#include "services/ads/AdSwitches.h"
#include "services/ads/AdsAnalyticsManager.h"
#include "services/util/GameSettings.h"

namespace {

using Format = AdKit::Format;

// Works on a copy of the list, so an observer may add or remove observers while being told.
// References that have gone null are skipped.
template <class Observer>
void tell(std::vector<Ref<Observer>> observers, void (Observer::*notification)()) {
    for (const Ref<Observer>& observer : observers)
        if (observer)
            (observer.get()->*notification)();
}

void reportInterstitialEnd(bool shown) {
    AdsAnalyticsManager::instance->interstitialCallback(shown);
}

} // namespace

MediationAd::MediationAd(AdKit& adKit) : kit(adKit) {
    // The ids of both platforms are read; the unit getters choose between them at each use.
    interstitialAndroidAdUnitId = gameSetting("interstitialAndroidAdUnitId");
    interstitialIosAdUnitId = gameSetting("interstitialIosAdUnitId");
    rewardedAndroidAdUnitId = gameSetting("rewardedAndroidAdUnitId");
    rewardedIosAdUnitId = gameSetting("rewardedIosAdUnitId");
    bannerAndroidAdUnitId = gameSetting("bannerAndroidAdUnitId");
    bannerIosAdUnitId = gameSetting("bannerIosAdUnitId");
}

void MediationAd::Init() {
    // Subscribed before the start, so that even an immediate answer is heard.
    kit->initialised.add(this, &MediationAd::OnInitialised);
    kit->initialise(gameSetting("adMediationKey"));
}

void MediationAd::OnInitialised(bool consentApplies) {
    if (consentApplies)
        ApplyConsent();
    SetUpRewardedVideos();
    // "NoAds" is read again at every show, and a shown interstitial must report its end to someone who waits for
    // it, so its notifications are heard whatever the key says now.
    SetUpInterstitials();
    if (!AdSwitches::noAds())
        kit->createBanner(GetBannerUnit());
}

void MediationAd::ApplyConsent() {
    // Tells a player who was never asked from one who refused; a plain read could not.
    constexpr int NOT_ASKED = -1;
    settingsStore().setInt(AdSwitches::CONSENT_REQUIRED, 1);
    if (settingsStore().getInt(AdSwitches::CONSENT, NOT_ASKED) == NOT_ASKED)
        tell(AdsAnalyticsManager::consentObservers, &IConsentObserver::OnConsentDialog);
    // Read again after the observers were told, so an answer stored during the call counts. Until
    // the stored value is 1, the kit is told that there is no consent.
    SetGDRP(settingsStore().getInt(AdSwitches::CONSENT) == 1);
}

void MediationAd::SetUpInterstitials() {
    // Exactly one of these should end a show, and false marks the one that never appeared.
    kit->interstitial.displayFailed.add(this, [] { reportInterstitialEnd(false); });
    kit->interstitial.hidden.add(this, [] { reportInterstitialEnd(true); });
}

void MediationAd::SetUpRewardedVideos() {
    kit->rewarded.loaded.add(this,
                             [] { tell(AdsAnalyticsManager::rewardedObservers, &IRewardedObserver::OnRewardedReady); });
    // A video watched to its reward gives true here, and the false from its closing is then
    // dropped, because ApplyReward() has already used up the callback. Closing without a reward
    // delivers false.
    kit->rewardReceived.add(this, [this] { ApplyReward(true); });
    kit->rewarded.hidden.add(this, [this] { ApplyReward(false); });
    kit->rewarded.displayFailed.add(this, [this] { ApplyReward(false); });
}

void MediationAd::SetGDRP(bool value) {
    kit->setUserConsent(value);
}

void MediationAd::LoadInterstitial() {
    isLoadingInterstitial = true;
    kit->load(Format::Interstitial, GetInterstitialUnit());
}

void MediationAd::LoadRewarded() {
    if (!IsLoadedVideo()) {
        // Told before the load starts, so that "ready" can't be overtaken by "not ready". The
        // manager's loop repeats this each round until a video is loaded.
        tell(AdsAnalyticsManager::rewardedObservers, &IRewardedObserver::OnRewardedNotReady);
        kit->load(Format::Rewarded, GetRewardedUnit());
    }
}

// Looks only at the kit; refusing interstitials is left to the manager's ShowInterstitial().
bool MediationAd::IsLoadedInterstitial() const {
    return kit->isReady(Format::Interstitial, GetInterstitialUnit());
}

bool MediationAd::IsLoadedVideo() const {
    return kit->isReady(Format::Rewarded, GetRewardedUnit());
}

void MediationAd::Showinterstitial() {
    if (IsLoadedInterstitial())
        kit->show(Format::Interstitial, GetInterstitialUnit());
}

void MediationAd::ShowVideo(RewardedVideoCallback callback) {
    // Stored before the show, so a failure reported at once still finds its callback.
    rewardedVideoCallback = std::move(callback);
    if (IsLoadedVideo())
        kit->show(Format::Rewarded, GetRewardedUnit());
}

// Checks "NoAds" alone, since the manager has already checked for removed adverts.
void MediationAd::ShowBanner() {
    if (!AdSwitches::noAds())
        kit->setBannerShown(GetBannerUnit(), true);
}

void MediationAd::HideBanner() {
    kit->setBannerShown(GetBannerUnit(), false);
}
