#pragma once

#include "level/progress/LevelObjective.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

/// The list of a level's goals, as the goal menu and the lose menus show it.
namespace GoalViews {

/// An empty list.
SceneObject& addList(SceneObject& parent, const Place& place);
void addLine(SceneObject& list, const std::string& text, Sprite icon = {});
/// A row for target icons.
SceneObject& addTargetsRow(SceneObject& list);
/// With `second`, the two stand side by side for a merge of special candies.
void CreateTargetIcon(SceneObject& row, int count, Sprite icon, Sprite second = {});
/// Divides the list's height among its rows.
void shareHeight(SceneObject& list);

/// Fills the list with a ticked or crossed line for each goal.
void AddObjectives(SceneObject& list, const std::vector<LevelObjective>& objectives);

} // namespace GoalViews
