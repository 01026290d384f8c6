#pragma once

#include "meta/quests/HiddenQuest.h"
#include "meta/quests/panel/QuestTutorialController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Match3Core::Map::Quest::UI {

class QuestsItemController;

/// The map's quest button, and the panel that slides in from the right with a row for each running quest.
class QuestsPanelController final : public Component {
public:
    // Anchored positions of the sliding panel and of the button on it, from the right edge. The window is narrow
    // enough that, closed, it lies wholly beyond the edge while the button stands whole inside.
    static constexpr float closeX = 400;
    static constexpr float openX = -150;
    static constexpr float buttonCloseX = -270;
    static constexpr float buttonOpenX = -435;

    void awake() override;

    /// Makes a row for each of the quests, or refreshes the one it has.
    void ActivateQuests(const std::vector<int>& ids);
    /// Opens the panel on that quest.
    void ShowQuestUI(int questId);
    void QuestObjectCollected(int questId, int questObjectId);
    void QuestCompleted(int questId);

    void ShowActiveTaskCount(int count);
    void ShowQuestBtn(bool show, bool animated, float delay = 0);
    bool IsQuestButtonActive() const;
    void ShowQuestTutorial(const std::string& descriptionId);
    bool isTutorialShowing() const { return tutorial->isActive; }

    /// Where an object of that type flies to, in the world; zero when no row shows it.
    Vec3 GetTaskPosition(const std::string& type) const;

    void ButtonAction();
    void BackgroundAction();
    /// Completes the newest row and forgets it.
    void CompleteQuest();

    // For the rows and the tutorial.
    void OpenItem(int itemId, bool animated);
    void RefreshContentTransformRect();
    void QuestCompleteCompleted();
    void ShowBackground(OnComplete complete = {});
    /// Draws the panel above the map's other canvases, or among them again.
    void SetOnTop(bool onTop);

    /// Builds an empty row.
    std::function<QuestsItemController&(SceneObject& parent)> questsItem;
    Ref<SceneObject> subPanel;
    Ref<SceneObject> scrollViewContent;
    Ref<SceneObject> scrollViewBottom;
    Ref<SceneObject> questButtonRect;
    Ref<Text> ActiveTaskLabel;
    /// The badge that holds the counter; with nothing to find it goes away.
    Ref<SceneObject> activeTaskBadge;
    Ref<QuestTutorialController> tutorial;
    /// Dims the map.
    Ref<Image> backImage;
    /// A tester's shortcut, on the panel's title: it plays the last quest's completion.
    Ref<Button> completeQuestButton;
    Ref<Canvas> canvas;

private:
    static constexpr int NO_QUEST = -1;

    void Show();
    void HideBackground();
    void CreateQuestsItem(const HiddenQuest& quest);
    void CheckCurrentQuestVisibility();
    /// Its row, unless that is completed.
    QuestsItemController* GetQuestById(int id) const;

    /// In order of creation; completed rows stay.
    std::vector<Ref<QuestsItemController>> questsList;
    bool isOpen = false;
    Color backgroundColor;
    int currentQuestId = NO_QUEST;
};

} // namespace Match3Core::Map::Quest::UI

using Match3Core::Map::Quest::UI::QuestsPanelController;
