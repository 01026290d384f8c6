#pragma once

#include "meta/quests/HiddenQuest.h"
#include "platform/scene/SceneObject.h"

namespace Match3Core::Map::Quest {

/// Runs the hidden-object quests, and reports found objects and finished quests to the server.
class HiddenQuestManager final : public Component {
public:
    /// At start-up. A quest whose objects are all in, but which was never paid, is reported afterwards.
    void loadQuestData(const std::vector<QuestDataPtr>& questsData, int lastOpenedLevel);
    void updateQuestData(const std::vector<QuestDataPtr>& questsData, int lastOpenedLevel);

    /// Activates the episode's first quest that has an object to find.
    void loadQuest(int episodeId, int lastOpenedLevelId);
    /// Announces the first object that has just become tappable; false when there is none.
    bool tryActivateNewQuestObject(int lastOpenedLevelId);
    void resetQuests();

    /// The objects that `userLevel` has reached.
    int getAvailabelTasksCount(int userLevel) const;
    /// Those of them that are still missing.
    int getActivatedTasksCount(int userLevel) const;

    HiddenQuest* getQuestById(int id) const;
    HiddenQuest* getQuestByTaskType(const std::string& type) const;
    HiddenQuestObject* getTaskByType(const std::string& type) const;

    /// An object was tapped: the quest's id and the object's.
    Event<int, int> objectFinded;
    /// The server has accepted it.
    Event<int, int> onObjectCollected;
    /// The quest's id.
    Event<int> onQuestCompleted;
    /// The quests that `loadQuest` activated: one or none.
    Event<const std::vector<int>&> onQuestActivated;
    /// The quest's id, the object's type and its text id.
    Event<int, const std::string&, const std::string&> onQuestObjectActivated;

private:
    void addQuest(const QuestData& record, int lastOpenedLevel);
    void OnObjectFinded(int questId, int objectId) { objectFinded(questId, objectId); }
    void OnQuestObjectCollected(int questId, int objectId, int count);
    void OnQuestComplete(int questId, const std::vector<ValuableItem>& rewards);
    void SendRequest(int questId);

    std::vector<std::unique_ptr<HiddenQuest>> _quests;
};

} // namespace Match3Core::Map::Quest

using Match3Core::Map::Quest::HiddenQuestManager;
