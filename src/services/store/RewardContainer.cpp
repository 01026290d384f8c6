/*
 * Splits a paid reward into labels that fly to the balance one after another. The shown balance is
 * the real one minus the gold still in flight: starting lowers it by the whole reward, and each
 * landing gives back one share. Completion is raised when the last share lands, or at once if
 * nothing can fly. StopAnimation settles the balance without raising it.
 */
#include "services/store/RewardContainer.h"

#include "meta/progress/UserDataManager.h"
#include "platform/motion/Tween.h"
#include "services/economy/CurrencyManager.h"
#include "shell/Managers.h"

namespace {
constexpr float FLIGHT_SECONDS = 0.5f;
}

void RewardContainer::SetRewardCount(int count) {
    goldCountText->text = fmt::format("+{}", count);
}

void RewardContainer::StartRewardAnimation(Vec3 finalPos, int rewardCount) {
    StopAnimation();
    SetRewardCount(rewardCount);
    _sharesToLand = std::min(stepCount, rewardCount);
    // Returns before the balance is stepped back, since no share would land to restore it.
    if (_sharesToLand <= 0 || !object().activeInHierarchy()) {
        onAnimationComplete();
        return;
    }
    SetGoldInFlight(rewardCount);
    _flyIn = startRoutine(FlyIn(finalPos, rewardCount, _sharesToLand));
}

void RewardContainer::StopAnimation() {
    _flyIn.stop();
    // Landed labels are only deactivated and wait here for removal. One may already be gone, hence
    // the test.
    for (const Ref<SceneObject>& icon : std::exchange(_icons, {}))
        if (icon)
            icon->destroy();
    if (_goldInFlight != 0)
        SetGoldInFlight(0);
}

void RewardContainer::onDisable() {
    // Settling the balance needs this manager, which may no longer exist when the object is
    // disabled.
    if (findManager<UserDataManager>())
        StopAnimation();
}

Routine RewardContainer::FlyIn(Vec3 finalPos, int gold, int shares) {
    // Division rounded up, with the last share taking what is left: 13 gold in 5 shares flies as
    // 3, 3, 3, 3 and 1.
    const int goldPerStep = (gold - 1) / shares + 1;
    co_await seconds(0.1f);
    for (int step = 0; step < shares; ++step) {
        const int share = std::min(goldPerStep, gold);
        gold -= share;
        Launch(finalPos, share);
        // Shorter than a flight, so shares overlap in the air. Five of them leave from 0.1 to 0.9
        // seconds, and the last lands at about 1.4.
        co_await seconds(0.2f);
    }
}

void RewardContainer::Launch(Vec3 finalPos, int share) {
    SceneObject& label = goldCountText->object();
    SceneObject& layer = flightLayer ? *flightLayer : *label.parent();
    SceneObject* copy =
        &addText(layer, "Share", fmt::format("+{}", share), goldCountText->style, goldCountText->rect()).object();
    // The label's rectangle is relative to its own parent, so in another layer the copy takes the
    // label's size and then its world position.
    if (&layer != label.parent()) {
        copy->rect().place(at(0, 0, label.rect().size().x, label.rect().size().y));
        copy->setPosition(label.position());
    }
    _icons.emplace_back(copy);
    tweenScale(*copy, 2, FLIGHT_SECONDS);
    tweenMove(*copy, finalPos, FLIGHT_SECONDS).ease(Ease::InOutCubic).onComplete({this, [this, copy, share] {
                                                                                      copy->setActive(false);
                                                                                      Land(share);
                                                                                  }});
}

void RewardContainer::Land(int share) {
    SetGoldInFlight(_goldInFlight - share);
    if (--_sharesToLand == 0)
        onAnimationComplete();
}

void RewardContainer::SetGoldInFlight(int gold) {
    // Counted back from the server's figure, so a reply that arrives in mid-flight cannot pay a share twice.
    _goldInFlight = gold;
    manager<UserDataManager>().setBalance(CurrencyManager::instance().userGold() - gold);
}
