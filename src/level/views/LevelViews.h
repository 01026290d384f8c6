#pragma once

#include "level/boosters/BoosterButton.h"

class AvailableBoosterMenu;
class GPTutorialView;

/// Creates the objects of the scene "Game".
void buildGameScene();

/// A button of 112 by 112, under `parent`; call its Init next.
BoosterButton& makeBoosterButton(SceneObject& parent, BoosterButtonType type);

// For the menu canvas. Both are inactive at first.
AvailableBoosterMenu& makeAvailableBoosterMenu(SceneObject& parent);
GPTutorialView& makeTutorialView(SceneObject& parent);
