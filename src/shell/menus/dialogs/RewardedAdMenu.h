#pragma once

#include "net/ServerError.h"
#include "shell/menus/StandartMenu.h"

class RewardContainer;
class Text;

struct RewardedAdMenuParams : MenuParams {
    explicit RewardedAdMenuParams(Vec3 balancePosition) : pos(balancePosition) {}

    /// Where in the world the reward flies to.
    Vec3 pos;
};

/// Offers gold for watching an advert.
class RewardedAdMenu final : public StandartMenu {
public:
    static constexpr const char* WATCH_BUTTON = "WatchButton";

    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void ShowComplete() override;
    void CloseComplete() override;

    void ShowRewardedAd();

    Ref<Text> descriptionText;
    Ref<RewardContainer> rewardContainer;

private:
    static constexpr float USED_OPACITY = 0.5f;

    /// Off once this window's video is paid.
    void SetWatchable(bool watchable);
    void OnAdShowCompleteHandler();
    void OnCompleteRewardExpirienceHandler();
    void OnRewardGranted(const Json& reply, const ServerErrors& errors);
    void OnRewardAnimationComplete();

    /// The reward is due when the advert closes.
    bool _availableGetReward = false;
    Vec3 _finalPos;
    int _reward = 0;
};
