#pragma once

#include "shell/menus/StandartMenu.h"

/// The last window of a lost level: try again, or close it and return to the map.
class LooseMenu final : public StandartMenu {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void ShowComplete() override;
    void CloseComplete() override;

    void TryAgain();

    Ref<SceneObject> backgroundImage;
    Ref<SceneObject> objectivesContainer;

private:
    void Leave();

    int levelId = 0;
};
