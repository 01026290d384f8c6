#pragma once

#include "platform/scene/SceneObject.h"

/// The five sections, with their islands, level buttons, stepping stones, gates and hidden objects.
void addTrail(SceneObject& map);

/// The marker that shows where the player has got to.
SceneObject& addAvatar(SceneObject& map);
