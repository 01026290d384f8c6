#pragma once

#include "meta/quests/HiddenQuestObject.h"

#include <set>

namespace Match3Core::Map::Quest {

/// A few objects to find in one episode of the map.
class HiddenQuest final : public Object {
public:
    explicit HiddenQuest(const QuestData& record);

    void loadQuestObject(const std::vector<QuestTask>& questObjectsDatas, int lastOpenedLevel);
    /// Takes which objects have been found.
    void updateFromObject(const QuestData& quesData);

    void activateQuestObjects(int lastOpenedLevelId);
    /// The first object that this level makes tappable, if any.
    HiddenQuestObject* tryActivateNewQuestObject(int lastOpenedLevelId);

    const std::vector<std::unique_ptr<HiddenQuestObject>>& questObjects() const { return _questObjects; }
    HiddenQuestObject* getQuestObjectById(int objectId) const;
    HiddenQuestObject* getQuestObjectByType(const std::string& type) const;
    /// The objects that `userLevel` has reached.
    int GetAvailabelTasksCount(int userLevel) const;
    /// Those of them that are still missing.
    int GetActivatedTasksCount(int userLevel) const;

    const int id;
    const int episodeId;
    const std::string descriptionId;
    const std::vector<ValuableItem> reward;
    bool completed = false;
    bool activated = false;

    /// The quest's id and the object's.
    Event<int, int> objectFinded;
    /// The same, and the object's new count.
    Event<int, int, int> onObjectCollected;
    Event<int, const std::vector<ValuableItem>&> onCompleted;

private:
    void onObjectFinded(int objectId);
    void OnObjectCallected(int callectedObjectId, int currentCount);

    std::vector<std::unique_ptr<HiddenQuestObject>> _questObjects;
    /// The objects collected in this run, whatever the server has said of them since.
    std::set<int> _collectedIds;
};

} // namespace Match3Core::Map::Quest
