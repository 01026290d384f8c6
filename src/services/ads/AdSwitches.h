#pragma once

#include "platform/io/SettingsStore.h"

/// The keys of the settings store that steer adverts.
namespace AdSwitches {

constexpr const char* AdsKey = "RemoveAds";
constexpr const char* VipKey = "Vip";
constexpr const char* NO_ADS = "NoAds";
constexpr const char* RATE_COUNT = "rate_count";
/// 1 when the player has consented, absent when they were never asked.
constexpr const char* CONSENT = "consent";
constexpr const char* CONSENT_REQUIRED = "consent_require";

/// No interstitial or banner is loaded or shown.
inline bool adsRemoved() {
    return settingsStore().getInt(AdsKey) == 1 || settingsStore().getInt(VipKey) == 1;
}

/// The mediation network reports no interstitials and shows no banner.
inline bool noAds() {
    return settingsStore().getInt(NO_ADS) == 1;
}

inline bool interstitialsRefused() {
    return adsRemoved() || noAds() || settingsStore().getInt(RATE_COUNT) == 20;
}

} // namespace AdSwitches
