/*
 * Drives the quest button, the sliding panel and its list of rows. Quests become rows in
 * ActivateQuests, and later events find their row by id. currentQuestId names the row to unfold
 * and isOpen the wanted position; Show applies both, together with the dimmed background and the
 * block on the map. When a completed row has finished its exit it calls QuestCompleteCompleted,
 * which opens another quest or puts panel and button away.
 */
#include "meta/quests/QuestsPanelController.h"

#include "meta/quests/HiddenQuestManager.h"
#include "meta/quests/panel/QuestsItemController.h"
#include "net/NetworkManager.h"
#include "platform/motion/Tween.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/views/SortingLayer.h"

namespace Match3Core::Map::Quest::UI {
namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr Color CLEAR = Color().withAlpha(0);

Tween slideTo(SceneObject& box, float x, float duration) {
    // A slide still under way would pull the same position towards its own target.
    killTweens(box);
    return tweenAnchoredPosition(box, {x, box.rect().anchoredPosition.y}, duration);
}

} // namespace

void QuestsPanelController::awake() {
    subPanel->rect().anchoredPosition.x = closeX;
    // The configured colour is saved here because fading overwrites the image's own;
    // ShowBackground fades back to this copy.
    backgroundColor = backImage->color;
    backImage->setEnabled(false);
    completeQuestButton->setEnabled(NetworkManager::isTester());
}

void QuestsPanelController::ActivateQuests(const std::vector<int>& ids) {
    for (const int id : ids) {
        const HiddenQuest* quest = manager<HiddenQuestManager>().getQuestById(id);
        if (!quest)
            continue;
        if (QuestsItemController* row = GetQuestById(id))
            row->Init(*quest);
        else
            CreateQuestsItem(*quest);
    }
}

void QuestsPanelController::CreateQuestsItem(const HiddenQuest& quest) {
    QuestsItemController& row = questsItem(*scrollViewContent);
    row.Init(quest);
    // The newest row is shown first, while questsList keeps the order of creation.
    row.object().setSiblingIndex(0);
    questsList.emplace_back(row);
    RefreshContentTransformRect();
    // The highest id wins: with rows 4 and 7 present, adding 5 makes 7 current.
    for (const auto& each : questsList)
        currentQuestId = std::max(currentQuestId, each->id);
}

// Completed rows are passed over, so a quest that is activated again after its completion gets a
// new row.
QuestsItemController* QuestsPanelController::GetQuestById(int id) const {
    for (const auto& row : questsList)
        if (row->id == id && !row->completed)
            return row;
    return nullptr;
}

void QuestsPanelController::ShowQuestUI(int questId) {
    currentQuestId = questId;
    isOpen = true;
    Show();
}

void QuestsPanelController::QuestObjectCollected(int questId, int questObjectId) {
    if (QuestsItemController* row = GetQuestById(questId))
        row->CompleteTaskWithId(questObjectId);
}

void QuestsPanelController::QuestCompleted(int questId) {
    if (QuestsItemController* row = GetQuestById(questId))
        row->Complete();
}

void QuestsPanelController::CompleteQuest() {
    if (!questsList.empty()) {
        questsList.back()->Complete();
        questsList.pop_back();
    }
}

// Rows that are still playing their completion do not count. With 6 completed and 3 and 5 running,
// 5 is opened; with none running, the panel closes and the button slides out.
void QuestsPanelController::QuestCompleteCompleted() {
    currentQuestId = NO_QUEST;
    for (const auto& row : questsList)
        if (!row->completed)
            currentQuestId = std::max(currentQuestId, row->id);
    if (currentQuestId != NO_QUEST) {
        OpenItem(currentQuestId, true);
        return;
    }
    if (isOpen)
        ButtonAction();
    ShowQuestBtn(false, true);
}

void QuestsPanelController::ShowActiveTaskCount(int count) {
    ActiveTaskLabel->text = std::to_string(count);
    if (activeTaskBadge)
        activeTaskBadge->setActive(count > 0);
}

void QuestsPanelController::ShowQuestBtn(bool show, bool animated, float delay) {
    const float target = show ? buttonOpenX : buttonCloseX;
    float& x = questButtonRect->rect().anchoredPosition.x;
    if (!animated) {
        killTweens(*questButtonRect);
        x = target;
    } else if (x != target) {
        // An animated change runs the full distance from the opposite end: showing starts at -270
        // and ends at -435, wherever the button was. A button already at its target stays still.
        x = show ? buttonCloseX : buttonOpenX;
        slideTo(*questButtonRect, target, 0.2f).delay(delay);
    }
}

// An exact comparison, so a button that is still short of its open position counts as inactive.
bool QuestsPanelController::IsQuestButtonActive() const {
    return questButtonRect->rect().anchoredPosition.x == buttonOpenX;
}

void QuestsPanelController::ShowQuestTutorial(const std::string& descriptionId) {
    tutorial->Show(descriptionId);
}

Vec3 QuestsPanelController::GetTaskPosition(const std::string& type) const {
    // A zero vector is a row's answer for "not mine", and the search goes on to the next row.
    for (const auto& row : questsList)
        if (const Vec3 position = row->GetTaskPosition(type); position != Vec3())
            return position;
    return {};
}

void QuestsPanelController::ButtonAction() {
    if (tutorial->isActive)
        tutorial->Hide();
    isOpen = !isOpen;
    if (!isOpen || currentQuestId != NO_QUEST)
        Show();
}

void QuestsPanelController::BackgroundAction() {
    // While the tutorial is up, a tap on the background does nothing.
    if (!tutorial->isActive && isOpen) {
        isOpen = false;
        Show();
    }
}

void QuestsPanelController::Show() {
    slideTo(*subPanel, isOpen ? openX : closeX, 0.4f).ease(isOpen ? Ease::OutBack : Ease::InBack);
    EventManager::BlockMap(isOpen);
    if (isOpen) {
        ShowBackground();
        OpenItem(currentQuestId, false);
        // Comes after OpenItem, whose layout refresh may already have scrolled the content. The
        // check below then starts from the top, with the rows at their final heights.
        scrollViewContent->rect().anchoredPosition = {};
        CheckCurrentQuestVisibility();
    } else {
        HideBackground();
    }
    // Ends the raised drawing order that the tutorial asked for.
    SetOnTop(false);
}

void QuestsPanelController::SetOnTop(bool onTop) {
    canvas->sortingLayer = onTop ? SortingLayer::GameUI : SortingLayer::Hud;
}

void QuestsPanelController::ShowBackground(OnComplete complete) {
    // A fade-out still running would work against the fade-in on the same colour.
    killTweens(*backImage);
    backImage->color = CLEAR;
    backImage->setEnabled(true);
    tweenColor(*backImage, backgroundColor, FADE_SECONDS).onComplete(std::move(complete));
}

void QuestsPanelController::HideBackground() {
    killTweens(*backImage);
    // The image stays enabled until it is fully clear; switching it off at once would cut the
    // fade.
    tweenColor(*backImage, CLEAR, FADE_SECONDS).onComplete({this, [this] { backImage->setEnabled(false); }});
}

// Unfolds one row and folds the others. With animation, as after a tap on a row, a row that is
// already open is folded instead; without it, the row always ends up open.
void QuestsPanelController::OpenItem(int itemId, bool animated) {
    currentQuestId = itemId;
    for (const auto& row : questsList) {
        if (row->completed)
            continue; // it is folding itself away
        if (row->id == itemId)
            row->Show(!animated || !row->isOpen, animated);
        else if (row->isOpen)
            row->Show(false, animated);
    }
}

void QuestsPanelController::RefreshContentTransformRect() {
    // The layouts must be arranged before the visibility check, which measures where the current
    // row ends.
    for (Layout* layout : scrollViewContent->getAllInChildren<Layout>())
        layout->arrange(); // the content's own layout also gives it the height of its rows
    CheckCurrentQuestVisibility();
}

void QuestsPanelController::CheckCurrentQuestVisibility() {
    if (const QuestsItemController* row = GetQuestById(currentQuestId)) {
        // A negative distance means that the row ends below the marker. At -30 the content moves
        // by 35: the 30 that are hidden and a margin of 5.
        if (const float distance = row->GetToBottomDistance(*scrollViewBottom); distance < 0)
            scrollViewContent->rect().anchoredPosition.y += 5 - distance;
    }
}

} // namespace Match3Core::Map::Quest::UI
