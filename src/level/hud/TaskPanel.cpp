/*
 * Turns the level data into a row of TaskItems and passes later counts on to them. goalsOf lists
 * the goals for the task type, Init makes an item for each, and the other methods reach an item by
 * its id, whose meaning depends on the task type.
 */
#include "level/hud/TaskPanel.h"

#include "board/PlayField.h"
#include "level/views/HudViews.h"
#include "platform/ui/Image.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"

namespace {

struct Goal {
    int id;
    std::vector<std::string> icons;
    int count;
};

std::vector<Goal> goalsOf(const Match3Core::Level::LevelData& level, TaskType taskType) {
    std::vector<Goal> goals;
    switch (taskType) {
    case TaskType::ClearElements:
        // The level data gives no count here; the HUD sets it from the board through
        // updateNeededCount.
        goals.push_back({0, {"frozenTokenDouble"}, 0});
        break;
    case TaskType::DropDown:
        // The id is the position in the list, even when kinds with 0 are skipped: counts of 0, 3
        // and 2 give goals with ids 1 and 2.
        for (int kind = 0; kind < std::ssize(level.ingrediends); ++kind)
            if (level.ingrediends[kind] > 0)
                goals.push_back({kind, {fmt::format("dropDownTarget{}", kind)}, level.ingrediends[kind]});
        break;
    case TaskType::Order:
        for (const OrderItem& order : level.itemsToOrder)
            goals.push_back({order.itemType(), OrderItemTypes::getIconsByType(order.itemType()), order.count});
        break;
    }
    return goals;
}

} // namespace

void TaskPanel::Init(const Match3Core::Level::LevelData& levelData, TaskType taskType, PlayField& playField) {
    const std::vector<Goal> goals = goalsOf(levelData, taskType);
    // Items are appended and their place comes from the current size, so Init expects an empty
    // panel.
    for (const Goal& goal : goals) {
        std::vector<Sprite> icons;
        for (const std::string& name : goal.icons)
            icons.push_back(manager<MenuManager>().IconsHolder.GetIconOrFirst(name));
        TaskItem& item =
            makeTaskItem(object(), icons, static_cast<int>(taskItems.size()), static_cast<int>(goals.size()));
        item.itemId = goal.id;
        item.taskType = taskType;
        item.playField = playField;
        item.UpdateNeededCount(goal.count);
        taskItems.emplace_back(item);
    }
}

void TaskPanel::updateTaskItem(int id, int count, float delay) {
    if (TaskItem* item = findItem(id))
        item->UpdateCount(count, delay);
}

void TaskPanel::updateNeededCount(int id, int count) {
    if (TaskItem* item = findItem(id))
        item->UpdateNeededCount(count);
}

Vec3 TaskPanel::getTargetItemPos(int itemType) const {
    const TaskItem* item = findItem(itemType);
    // An icon that is hidden gives no useful place, so the panel's own position is used.
    return (item && item->object().activeInHierarchy() ? item->icon->object() : object()).position();
}

// Ids have to be unique within the panel, as only the first match is found.
TaskItem* TaskPanel::findItem(int id) const {
    const auto found =
        std::find_if(taskItems.begin(), taskItems.end(), [id](const TaskItem* item) { return item->itemId == id; });
    return found == taskItems.end() ? nullptr : found->get();
}
