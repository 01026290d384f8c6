#pragma once

#include "level/boosters/BoosterPackage.h"
#include "shell/menus/StandartMenu.h"

class Image;
class Text;

struct AvailableBoosterMenuParams : MenuParams {
    explicit AvailableBoosterMenuParams(std::shared_ptr<BoosterPackage> package) : boosterPackage(std::move(package)) {}

    std::shared_ptr<BoosterPackage> boosterPackage;
};

/// Announces a booster that the player has just unlocked.
class AvailableBoosterMenu final : public StandartMenu {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    /// The close button: the map does not go on to the next level.
    void StartCloseAnimation() override;
    void PlayOn();

    Ref<Image> boosterIcon;
    Ref<Text> boosterDesc;
};
