#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace Match3Core::Progress {
class UserDataManager;
}

/// The bar at the top of the map: the lives with their countdown, and the gold.
class MapHud final : public Component {
public:
    void ShowRewardedAdMenu();
    void ShowAddLives();
    void ShowGoldStore();

    void start() override;
    void update() override;

    Ref<SceneObject> livesContainer;
    Ref<SceneObject> balanceContainer;
    Ref<Text> livesCount;
    Ref<Text> livesTime;
    Ref<Text> balance;
    /// For testers.
    Ref<Text> UID;
    Ref<SceneObject> rewardedAdBtn;
    Ref<SceneObject> balanceIcon;
    Ref<Canvas> balanceCanvas;
    Ref<SceneObject> livesPlusObject;

private:
    void fitToScreen();
    void livesCountChanged(int value);
    void balanceChanged(int value);
    void ShowBalance();
    void RequestUserData();
    std::chrono::milliseconds timeToNextLife() const;

    Ref<Match3Core::Progress::UserDataManager> userDataManager;
    /// Where the scene put the lives and the balance, and how its canvas scales: a 2:3 screen changes them.
    struct Design {
        float livesX, balanceX, match;
    };
    std::optional<Design> design_;
    /// A refresh was asked for, and no count of lives has come since.
    bool waitForDataRefresh = false;
};
