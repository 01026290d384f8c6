#pragma once

#include "meta/quests/QuestsPanelController.h"

#include <array>

/// The quest button, the panel and the tutorial. `parent` is a canvas, or a box that covers one.
QuestsPanelController& makeQuestPanel(SceneObject& parent);

/// The three hidden objects of an episode (from 0), in the order in which they become tappable, at those local
/// positions of `parent`. Each is about 1.2 units across.
void addHiddenObjects(SceneObject& parent, int episode, const std::array<Vec3, 3>& places, int layer = 0,
                      int order = 0);
