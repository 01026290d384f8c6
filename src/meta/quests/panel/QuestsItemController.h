#pragma once

#include "meta/quests/HiddenQuest.h"
#include "meta/quests/panel/QuestTaskItemController.h"
#include "platform/ui/Layout.h"

namespace Match3Core::Map::Quest::UI {

class QuestsPanelController;

/// The row of one quest: a header that unfolds into a line for each object.
class QuestsItemController final : public Component {
public:
    static constexpr float animationTime = 0.2f;
    static constexpr float headerHeight = 120;
    static constexpr float questCellHeight = 110;

    void Init(const HiddenQuest& quest);
    void Show(bool show, bool animated);
    void Close() { Show(false, true); }
    /// Its header.
    void ButtonAction();

    void CompleteTaskWithId(int taskId);
    void UpdateProgress();
    /// Showers the balance with coins and slides away.
    void Complete();

    /// How far its last line ends above `bottom`, in canvas units.
    float GetToBottomDistance(const SceneObject& bottom) const;
    /// The world position of that object's done mark, or zero.
    Vec3 GetTaskPosition(const std::string& type) const;

    int id = 0;
    bool completed = false;
    bool isOpen = false;

    /// Builds an empty line.
    std::function<QuestTaskItemController&(SceneObject& parent)> taskItem;
    Ref<SceneObject> openButtonRect;
    Ref<Text> title;
    Ref<Text> reward;
    Ref<Text> questsProgress;
    Ref<SceneObject> completeImage;
    Ref<GridLayout> questsGrid;
    /// The coin that is copied, and from which the copies start.
    Ref<Image> coinsRect;

private:
    QuestsPanelController& panel() const;
    QuestTaskItemController* findTask(const std::string& type) const;
    void CreateNewTask(const HiddenQuestObject& task);
    void SetUnfolded(float share);
    void Animate();
    void AnimateCoins();
    void AnimateMove();

    std::vector<Ref<QuestTaskItemController>> tasks;
};

} // namespace Match3Core::Map::Quest::UI
