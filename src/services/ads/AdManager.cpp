/*
 * Decides at each show point whether an advert is due and which type, and announces its end. Rules
 * come from the server through UpdateData(), at Init() and on later updates. showPointReached()
 * counts the point, asks the rules and hands over to AdsAnalyticsManager, whose callbacks lead
 * back to the events here.
 */
#include "services/ads/AdManager.h"

#include "platform/core/Log.h"
#include "services/ads/AdsAnalyticsManager.h"
#include "services/util/RecordReading.h"

void AdManager::Init(const Json& adsData, int session, std::string adAppId, std::string zoneId) {
    Log::debug("AdManger.Init() appId:{}; adZoneId:{}", adAppId, zoneId);
    sessionNumber = session;
    adZoneId = std::move(zoneId);
    Utils::TryRead("videoAds", [&] { UpdateData(adsData); });
    // The outcome is ignored, so an interstitial that failed to show also ends in
    // `onAdShowComplete` and nobody is left waiting. The advert manager has to exist by now for
    // this to be connected.
    if (AdsAnalyticsManager::instance)
        AdsAnalyticsManager::instance->interstitialCallback = {this, [this] { onAdShowComplete(); }};
}

UpdateKeys AdManager::updateKeys() {
    return {{"videoAds", {this, &AdManager::UpdateData}}};
}

void AdManager::UpdateData(const Json& data) {
    Log::debug("AdManger.UpdateData() data:{}", toJsonText(data));

    // All is read before anything is replaced, so settings that cannot be read leave the old ones.
    std::vector<ShowParams> rules = ShowParams::vectorFromArray(member(data, "showParams"));
    if (data.is_null())
        rules.push_back({.showPoint = ShowPointType::BUTTON_CLICK, .adType = AdType::REWARDED});
    std::vector<ValuableItem> items = ValuableItem::vectorFromArray(member(data, "reward"));
    allowSkip = flagMember(data, "allowSkip");
    type = textMemberOr(data, "type", AdType::INTERSTITIAL);
    reward = std::move(items);
    showParams = std::move(rules);
    enabled = true;
}

bool AdManager::showPointReached(const std::string& showPointType) {
    Log::debug("AdManger.showPointReached() enabled:{}; showPointType:{}", enabled ? "True" : "False", showPointType);
    const std::optional<int> count = _showPointsData.reach(showPointType);
    // The point is counted first, so its count moves on even when no rule asks for an advert or
    // none is loaded.
    return count && MustShow(showPointType, *count) && ShowAd(GetAdType(showPointType));
}

bool AdManager::RewardedAdIsAvailable() const {
    return AdsAnalyticsManager::instance && AdsAnalyticsManager::instance->CanShowRewarded();
}

bool AdManager::MustShow(const std::string& showPointType, int showPointReachedCount) const {
    return ShowParams::anyMustShow(showParams, showPointType, showPointReachedCount, sessionNumber);
}

// The first rule listed for the point gives the type, so the order of the server's rules matters.
// A point with no rule gets an interstitial.
std::string AdManager::GetAdType(const std::string& showPointType) const {
    for (const ShowParams& rule : showParams)
        if (rule.showPoint == showPointType)
            return rule.adType;
    return AdType::INTERSTITIAL;
}

bool AdManager::ShowAd(const std::string& adType) {
    AdsAnalyticsManager* networks = AdsAnalyticsManager::instance;
    if (adType == AdType::INTERSTITIAL)
        return networks && networks->CanShowInterstitial() && networks->ShowInterstitial();
    // The availability check also proves that `networks` is not null. It must come first, because
    // ShowRewarded() never calls back without a loaded video, and true promises the caller an end.
    if (adType == AdType::REWARDED && RewardedAdIsAvailable()) {
        networks->ShowRewarded({this, &AdManager::OnRewardedVideoEnded}, adZoneId);
        return true;
    }
    return false;
}

// A video given up early skips the reward but still completes, so the waiting game goes on.
void AdManager::OnRewardedVideoEnded(bool watched) {
    if (watched)
        onCompleteRewardExpirience();
    onAdShowComplete();
}
