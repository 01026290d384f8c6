/*
 * Runs one quest's row: its header, its fold-out grid of object lines and its farewell. Init can
 * be repeated and refreshes existing lines, CompleteTaskWithId ticks one off, and Show folds or
 * unfolds the grid. Complete starts a chain of fold, coins and slide-out that ends by telling the
 * panel, which then chooses what to open.
 */
#include "meta/quests/panel/QuestsItemController.h"

#include "meta/quests/QuestsPanelController.h"
#include "platform/core/Random.h"
#include "platform/motion/Tween.h"
#include "services/lang/LangManager.h"
#include "shell/EventManager.h"

namespace Match3Core::Map::Quest::UI {

// The row must sit under a QuestsPanelController, since the result is dereferenced as it is.
QuestsPanelController& QuestsItemController::panel() const {
    return *object().getInParents<QuestsPanelController>();
}

QuestTaskItemController* QuestsItemController::findTask(const std::string& type) const {
    for (const auto& task : tasks)
        if (task->type == type)
            return task;
    return nullptr;
}

void QuestsItemController::Init(const HiddenQuest& quest) {
    id = quest.id;
    title->text = localized(quest.descriptionId);
    // Only the first reward's count is shown; without rewards the text is cleared.
    reward->text = quest.reward.empty() ? "" : std::to_string(quest.reward.front().count);
    // Lines are matched by object type, so a second Init updates them and does not add duplicates.
    for (const auto& questObject : quest.questObjects())
        if (QuestTaskItemController* line = findTask(questObject->type))
            line->Init(*questObject);
        else
            CreateNewTask(*questObject);
    UpdateProgress();
}

void QuestsItemController::CreateNewTask(const HiddenQuestObject& task) {
    tasks.emplace_back(taskItem(questsGrid->object()))->Init(task);
}

void QuestsItemController::UpdateProgress() {
    // Counted from the visible marks: two ticked lines of five give "2/5".
    const auto done = std::count_if(tasks.begin(), tasks.end(), [](const auto& task) { return task->isDone(); });
    questsProgress->text = fmt::format("{}/{}", done, tasks.size());
}

void QuestsItemController::CompleteTaskWithId(int taskId) {
    for (const auto& task : tasks)
        if (task->id == taskId)
            task->Complete();
}

void QuestsItemController::ButtonAction() {
    if (!completed)
        panel().OpenItem(id, true);
}

void QuestsItemController::Show(bool show, bool animated) {
    isOpen = show;
    const float target = show ? 1 : 0;
    killTweens(*this);
    if (animated) {
        // Starts from the present share, so a reversed fold does not jump: a cell at 30 of 60
        // continues from 0.5. The panel's layout is refreshed once more at the end, with the final
        // height.
        tweenValue(this, questsGrid->cellSize.y / questCellHeight, target, animationTime,
                   [this](float share) { SetUnfolded(share); })
            .ease(Ease::InOutCubic)
            .onComplete({&panel(), &QuestsPanelController::RefreshContentTransformRect});
    } else {
        SetUnfolded(target);
        panel().RefreshContentTransformRect();
    }
}

void QuestsItemController::SetUnfolded(float share) {
    questsGrid->cellSize.y = questCellHeight * share;
    // The row's height follows the cells: a header of 80 and three cells of 60 at share 0.5 give
    // 80 + 3 * 30 = 170.
    object().rect().sizeDelta.y = headerHeight + static_cast<float>(tasks.size()) * questsGrid->cellSize.y;
}

float QuestsItemController::GetToBottomDistance(const SceneObject& bottom) const {
    // Goes through world space, because row and marker have different parents; a negative result
    // lies below the marker.
    const Vec3 lowerEdge = object().transformPoint({object().rect().localRect().min, 0});
    return bottom.inverseTransformPoint(lowerEdge).y;
}

Vec3 QuestsItemController::GetTaskPosition(const std::string& type) const {
    const QuestTaskItemController* task = findTask(type);
    return task ? task->doneImg->position() : Vec3();
}

void QuestsItemController::Complete() {
    // Set first, so that from now on the panel no longer finds this row by id or folds it through
    // OpenItem.
    completed = true;
    questsProgress->object().setActive(false);
    completeImage->setActive(true);
    for (const auto& task : tasks)
        task->Complete();
    invoke(&QuestsItemController::Animate, 0.5f);
}

void QuestsItemController::Animate() {
    Close();
    AnimateCoins();
    AnimateMove();
}

void QuestsItemController::AnimateCoins() {
    constexpr int COIN_COUNT = 8;
    SceneObject* balanceIcon = SceneObject::findWithTag("BalanceCoin");
    // Without a balance icon only the coins are left out; AnimateMove still runs and informs the
    // panel.
    if (!balanceIcon)
        return;
    EventManager::ShowBalance(true); // the coins belong to the balance, which the panel would cover
    for (int i = 0; i < COIN_COUNT; ++i) {
        SceneObject* coin = &addImage(*balanceIcon, "QuestCoin", coinsRect->sprite, at(0, 0, 44, 44)).object();
        // The coin is a child of the balance icon but starts at the reward's place. Its tween
        // towards an anchored position near zero therefore flies it to the icon.
        coin->setPosition(coinsRect->object().position());
        const Vec2 offset{Random::range(-1.f, 1.f), Random::range(-1.f, 1.f)};
        // Starts are 0.1 seconds apart, so the eighth coin leaves at 0.7 and lands at 1.7, before
        // the row begins to slide at 2.
        tweenAnchoredPosition(*coin, offset, 1)
            .ease(Ease::InExpo)
            .delay(static_cast<float>(i) * 0.1f)
            .onComplete({coin, &SceneObject::destroy});
    }
}

void QuestsItemController::AnimateMove() {
    const Vec2 away{520, openButtonRect->rect().anchoredPosition.y};
    // The steps take 2, 1 and 0.5 seconds, so the panel is told after 3.5. The callback must stay
    // last: it may open another row or close the panel.
    Sequence(&object())
        .appendInterval(2)
        .append(tweenAnchoredPosition(*openButtonRect, away, 1).ease(Ease::InBack))
        .append(tweenSizeDelta(object(), {object().rect().sizeDelta.x, 0}, 0.5f).ease(Ease::OutCubic))
        .appendCallback({&panel(), &QuestsPanelController::QuestCompleteCompleted});
}

} // namespace Match3Core::Map::Quest::UI
