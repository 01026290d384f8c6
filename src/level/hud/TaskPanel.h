#pragma once

#include "level/data/LevelData.h"
#include "level/hud/TaskItem.h"

/// The row of a level's goals.
class TaskPanel final : public Component {
public:
    void Init(const Match3Core::Level::LevelData& levelData, TaskType taskType, PlayField& playField);

    // These do nothing for a goal that the level does not have.
    void updateTaskItem(int id, int count, float delay = 0);
    void updateNeededCount(int id, int count);

    /// Where a goal's icon is in the world; for any other id, where the panel is.
    Vec3 getTargetItemPos(int itemType) const;

private:
    TaskItem* findItem(int id) const;

    std::vector<Ref<TaskItem>> taskItems;
};
