#pragma once

#include "platform/scene/SceneObject.h"

/// The sky, whose colours follow the episode in view. Returns the far layer that the camera scrolls slowly.
SceneObject& addSky(SceneObject& camera);

/// The clouds that float behind the islands and in front of their edges.
void addClouds(SceneObject& map);
