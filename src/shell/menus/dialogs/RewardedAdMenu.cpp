/*
 * Plays an advert and lets the gold for it fly to the balance. ShowRewardedAd starts the video,
 * OnAdShowCompleteHandler asks the server for the reward, OnRewardGranted starts the flight and
 * OnRewardAnimationComplete closes the window. Between these steps _availableGetReward holds the
 * claim. Init attaches the advert handlers and CloseComplete removes them.
 */
#include "shell/menus/dialogs/RewardedAdMenu.h"

#include "net/NetworkManager.h"
#include "net/Register.h"
#include "net/RequestURLS.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/ads/AdManager.h"
#include "services/ads/ButtonADSLogic.h"
#include "services/lang/LangManager.h"
#include "services/sound/SoundManager.h"
#include "services/store/RewardContainer.h"
#include "shell/Managers.h"
#include "shell/screen/WindowFit.h"

void RewardedAdMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    _finalPos = param.as<RewardedAdMenuParams>().pos;
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    // Drops a claim left from an earlier showing, so that it cannot be paid in this one.
    _availableGetReward = false;

    auto& ads = manager<AdManager>();
    ads.onAdShowComplete.reattach(this, &RewardedAdMenu::OnAdShowCompleteHandler);
    ads.onCompleteRewardExpirience.reattach(this, &RewardedAdMenu::OnCompleteRewardExpirienceHandler);
    // The first configured reward sets the amount, or DEFAULT_GOLD if there is none. The flight
    // later shows this number, not one read from the server's reply.
    _reward = ads.Reward().empty() ? AdManager::DEFAULT_GOLD : ads.Reward().front().count;

    rewardContainer->onAnimationComplete.reattach(this, &RewardedAdMenu::OnRewardAnimationComplete);
    rewardContainer->SetRewardCount(_reward);
    descriptionText->text = localized("rewardeAdMenuDescription");
    SetWatchable(true);
    WindowFit::enlargeOnWideScreen(object());
}

void RewardedAdMenu::SetWatchable(bool watchable) {
    SceneObject& watch = *object().findChild(WATCH_BUTTON);
    // The button keeps its place, faded, so that the window shows no gap while the gold flies.
    watch.opacity = watchable ? 1 : USED_OPACITY;
    // The group is added on first use, so the button needs none in the scene.
    CanvasGroup* group = watch.get<CanvasGroup>();
    (group ? *group : watch.add<CanvasGroup>()).interactable = watchable;
}

void RewardedAdMenu::ShowComplete() {
    // Counts the window as it appears, whether or not the video is then watched.
    ButtonADSLogic::IncrementADSForToday();
    StandartMenu::ShowComplete();
}

void RewardedAdMenu::ShowRewardedAd() {
    SoundManager::instance().StopMusic();
    _availableGetReward = manager<AdManager>().showPointReached(ShowPointType::BUTTON_CLICK);
    // A window pays for one video: the day's count of windows is then the day's count of rewards.
    if (_availableGetReward) {
        // Locks the whole window while the advert runs. OnAdShowCompleteHandler unlocks it, but
        // the watch button stays off until the next Init.
        setInteractable(false);
        SetWatchable(false);
    } else
        SoundManager::instance().PlayMusic();
}

void RewardedAdMenu::OnCompleteRewardExpirienceHandler() {
    _availableGetReward = true;
}

void RewardedAdMenu::OnAdShowCompleteHandler() {
    setInteractable(true);
    SoundManager::instance().PlayMusic();
    // Reading the claim also clears it, so a repeated completion event sends no second request.
    if (std::exchange(_availableGetReward, false)) {
        rewardContainer->StopAnimation();
        manager<NetworkManager>().GetRequest(RequestURLS::REWARD_VIDEO_AD, Json::object(),
                                             {this, &RewardedAdMenu::OnRewardGranted}, false,
                                             Register::useVirtualServer);
    }
}

void RewardedAdMenu::OnRewardGranted(const Json& reply, const ServerErrors& errors) {
    // Without userData in the reply, or with an error, no gold flies and the window stays open.
    if (errors.empty() && reply.contains("userData"))
        rewardContainer->StartRewardAnimation(_finalPos, _reward);
}

void RewardedAdMenu::OnRewardAnimationComplete() {
    rewardContainer->StopAnimation();
    // The gold has landed, and this window has no other video to offer; one closed by hand is closed already.
    if (object().activeInHierarchy() && !isClosing())
        StartCloseAnimation();
}

void RewardedAdMenu::CloseComplete() {
    auto& ads = manager<AdManager>();
    ads.onAdShowComplete.removeAll(this);
    ads.onCompleteRewardExpirience.removeAll(this);
    rewardContainer->StopAnimation();
    StandartMenu::CloseComplete();
}
