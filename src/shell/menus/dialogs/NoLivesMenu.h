#pragma once

#include "platform/io/WallClock.h"
#include "platform/ui/Image.h"
#include "shell/menus/StandartMenu.h"

class Text;

struct NoLivesMenuParams : MenuParams {
    explicit NoLivesMenuParams(std::string timeLeft, OnComplete livesAdded = {})
        : time(std::move(timeLeft)), livesAddedCallback(std::move(livesAdded)) {}

    /// Until the next life, already formatted.
    std::string time;
    OnComplete livesAddedCallback;
};

/// Shows the lives and the countdown to the next one, and sells a refill.
class NoLivesMenu final : public StandartMenu {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void ShowComplete() override;
    void StartCloseAnimation() override;
    void CloseComplete() override;

    void Buy();

    void update() override;

    Ref<Text> livesCountText;
    /// A whole heart holds the count; without a life left it breaks and shows none.
    Ref<Image> heart;
    Sprite wholeHeart;
    Sprite brokenHeart;
    Ref<Text> timeToNextLive;
    Ref<Text> buyButtonText;
    Ref<SceneObject> buyButton;

private:
    void livesTimeChanged(DateTime value);
    void showLives(int lives);
    void PurchaseComplete();

    DateTime liveAddTime;
    OnComplete livesAdded;
    std::string packageId;
};
