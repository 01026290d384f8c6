#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

class LevelHud;
class TaskItem;

/// The object "LevelHud", with the level's background.
LevelHud& makeLevelHud();

/// Goal number `index` of `total` in `row`. Two icons picture a merge.
TaskItem& makeTaskItem(SceneObject& row, const std::vector<Sprite>& icons, int index, int total);

/// Of the moves or the time left.
Color counterColor(bool runningLow);
/// Makes a counter swell for a moment.
void bump(SceneObject& counter);
