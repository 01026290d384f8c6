/*
 * Fills one object's line, with a notice in place of its description while it is locked, and keeps
 * the done mark that the row counts.
 */
#include "meta/quests/panel/QuestTaskItemController.h"

#include "meta/quests/panel/QuestsItemController.h"
#include "platform/core/Strings.h"
#include "services/lang/LangManager.h"

namespace Match3Core::Map::Quest::UI {

void QuestTaskItemController::Init(const HiddenQuestObject& task) {
    id = task.id;
    type = task.type;
    if (task.activated) {
        leftImage->sprite = openImg(type);
        desc->text = localized(task.descriptionId);
    } else {
        leftImage->sprite = blockImg;
        // Level 9 is shown as "10"; the long long sum cannot overflow even for the largest int.
        desc->text = Strings::replaceAll(localized("notAvailableQuest"), "%replaceArea%",
                                         std::to_string(task.availableOnLevel + 1LL));
    }
    doneImg->setActive(task.finded);
}

void QuestTaskItemController::Complete() {
    // Set before UpdateProgress, which counts these marks.
    doneImg->setActive(true);
    object().getInParents<QuestsItemController>()->UpdateProgress();
}

} // namespace Match3Core::Map::Quest::UI
