/*
 * Tracks whether one object can be tapped and has been found, and raises events for both steps.
 */
#include "meta/quests/HiddenQuestObject.h"

namespace Match3Core::Map::Quest {

HiddenQuestObject::HiddenQuestObject(const QuestTask& task, int lastOpenedLevel)
    : id(task.id), type(task.type), descriptionId(task.descriptionId), finded(task.isComplete()),
      availableOnLevel(task.availableOnLevel), activated(task.getAvailable(lastOpenedLevel)),
      _currentCount(task.currentCount) {}

bool HiddenQuestObject::tryActivateObject(int lastLevelId) {
    // The old flag tells news from repetition: with availableOnLevel 5, level 4 gives false, 5
    // true, 6 false.
    const bool wasActivated = std::exchange(activated, lastLevelId >= availableOnLevel);
    return activated && !wasActivated && !finded;
}

void HiddenQuestObject::onCompleteMove() {
    finded = true;
    objectCallected(id, ++_currentCount);
}

} // namespace Match3Core::Map::Quest
