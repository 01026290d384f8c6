#pragma once

#include "platform/ui/Text.h"

/// Shows a gold reward as "+N", and flies it to the balance in a few shares.
class RewardContainer final : public Component {
public:
    void SetRewardCount(int count);
    /// Call it once the reward has been paid: the shown balance steps back, and climbs to the real one as the shares
    /// land on `finalPos`, a world position.
    void StartRewardAnimation(Vec3 finalPos, int rewardCount);
    /// Shows the full balance at once and removes the shares.
    void StopAnimation();

    void onDisable() override;

    Event<> onAnimationComplete;
    Ref<Text> goldCountText;
    /// Where the shares fly, when not beside the label: a layer behind the window lets them cover none of its texts.
    Ref<SceneObject> flightLayer;
    /// The most shares that a reward is split into.
    int stepCount = 5;

private:
    Routine FlyIn(Vec3 finalPos, int gold, int shares);
    void Launch(Vec3 finalPos, int share);
    void Land(int share);
    void SetGoldInFlight(int gold);

    std::vector<Ref<SceneObject>> _icons;
    RoutineHandle _flyIn;
    int _sharesToLand = 0;
    /// What the shown balance still lacks.
    int _goldInFlight = 0;
};
