/*
 * Holds what advert adapters share: handing over a video's result once, and choosing the unit id
 * for the device's platform.
 */
#include "services/ads/BaseAd.h"

#include "platform/io/Device.h"
#include "services/ads/AdsAnalyticsManager.h"

namespace {

// The callback is taken by value because the routine outlives the call that started it.
Routine deliver(RewardedVideoCallback callback, bool result) {
    co_await endOfFrame();
    callback(result);
}

} // namespace

void BaseAd::ApplyReward(bool result) {
    // Emptying the member makes later results find nothing. The routine runs on the manager, since
    // an adapter is no component.
    if (const RewardedVideoCallback callback = std::exchange(rewardedVideoCallback, {}))
        AdsAnalyticsManager::instance->startRoutine(deliver(callback, result));
}

const std::string& BaseAd::GetInterstitialUnit() const {
    return device().isAndroid() ? interstitialAndroidAdUnitId : interstitialIosAdUnitId;
}

const std::string& BaseAd::GetRewardedUnit() const {
    return device().isAndroid() ? rewardedAndroidAdUnitId : rewardedIosAdUnitId;
}

const std::string& BaseAd::GetBannerUnit() const {
    return device().isAndroid() ? bannerAndroidAdUnitId : bannerIosAdUnitId;
}
