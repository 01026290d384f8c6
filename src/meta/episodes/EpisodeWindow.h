#pragma once

#include "meta/comics/characters/GirlController.h"
#include "shell/menus/StandartMenu.h"

#include <array>

/// What the two episode menus share: the jumping heroine, the rays behind her and the sweets that rise over the top.
class EpisodeWindow : public StandartMenu {
public:
    void update() override;

    /// Gives the heroine her place and size.
    Ref<SceneObject> girlStand;
    std::vector<Ref<SceneObject>> lights;
    /// The middle one first.
    std::array<Ref<SceneObject>, 3> spools;
    /// Degrees a second, clockwise.
    float lightRotateSpeed = 10;

protected:
    void CreateGirl(int dress);
    void destroyGirl();
    void resetDecorations();
    void celebrate();

private:
    Ref<GirlController> girl;
};
