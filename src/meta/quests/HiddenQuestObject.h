#pragma once

#include "meta/quests/QuestData.h"
#include "platform/core/Event.h"

namespace Match3Core::Map::Quest {

/// One object to find on the map.
class HiddenQuestObject final : public Object {
public:
    HiddenQuestObject(const QuestTask& task, int lastOpenedLevel);

    /// Brings `activated` up to date. True when that has just made an object that is still missing tappable.
    bool tryActivateObject(int lastLevelId);
    void updateFromObject(const QuestTask& task) { finded = task.isComplete(); }

    /// The player has tapped it.
    void playFindeAnimation() { objectFinded(id); }
    /// It has arrived in the quest panel.
    void onCompleteMove();

    const int id;
    const std::string type;
    const std::string descriptionId;
    bool finded;
    int availableOnLevel;
    /// It can be tapped.
    bool activated;

    /// Its id.
    Event<int> objectFinded;
    /// Its id and its new count.
    Event<int, int> objectCallected;

private:
    int _currentCount;
};

} // namespace Match3Core::Map::Quest
