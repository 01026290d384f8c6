#pragma once

#include "net/IResponsibleManager.h"
#include "platform/core/Event.h"
#include "services/ads/ShowParams.h"
#include "services/economy/ValuableItem.h"

/// Counts the show points and shows an advert when one of the server's rules asks for it.
class AdManager final : public Object, public IResponsibleManager {
public:
    using AdManagerEvent = Event<>;

    /// What a rewarded video pays when the server has named no reward.
    static constexpr int DEFAULT_GOLD = 10;

    /// `adsData` is the server's "videoAds"; null means a rewarded video at every button press.
    void Init(const Json& adsData, int session, std::string adAppId, std::string zoneId);
    void UpdateData(const Json& data);
    UpdateKeys updateKeys() override;

    /// True when an advert was started: `onAdShowComplete` then follows, never inside this call.
    bool showPointReached(const std::string& showPointType);
    bool RewardedAdIsAvailable() const;
    /// What a rewarded video pays; empty when the server did not say.
    const std::vector<ValuableItem>& Reward() const { return reward; }

    AdManagerEvent onAdShowComplete;
    /// A rewarded video was watched to its end. Comes before `onAdShowComplete`.
    AdManagerEvent onCompleteRewardExpirience;

private:
    bool MustShow(const std::string& showPointType, int showPointReachedCount) const;
    std::string GetAdType(const std::string& showPointType) const;
    bool ShowAd(const std::string& adType);
    void OnRewardedVideoEnded(bool watched);

    std::string type;
    std::vector<ValuableItem> reward;
    std::vector<ShowParams> showParams;
    bool allowSkip = false;
    ShowPointCounters _showPointsData;
    int sessionNumber = -1;
    std::string adZoneId;
    bool enabled = false;
};
