/*
 * Holds the hidden-object quests built from the records of start-up and later updates, and links
 * them to the server. addQuest subscribes the manager to each quest's events. From there a tapped
 * object is passed straight on, a collected one goes to the server and is announced once the reply
 * is free of errors, and a finished quest is announced at once and reported after a delay. Lookups
 * run through the quests in the order in which they were added, so that order also decides ties.
 */
#include "meta/quests/HiddenQuestManager.h"

#include "net/NetworkManager.h"
#include "shell/Managers.h"

namespace Match3Core::Map::Quest {
namespace {

/// The gold arrives while the panel's coins are flying.
constexpr float REPORT_DELAY = 1;

/// The game was closed between the last object and the quest's report.
bool isOwed(const QuestData& record) {
    // The emptiness test matters because all_of is true for an empty range: a quest without tasks
    // would otherwise count as finished.
    return record.isOpen() && !record.tasks.empty() &&
           std::all_of(record.tasks.begin(), record.tasks.end(), std::mem_fn(&QuestTask::isComplete));
}

} // namespace

void HiddenQuestManager::loadQuestData(const std::vector<QuestDataPtr>& questsData, int lastOpenedLevel) {
    for (const QuestDataPtr& record : questsData) {
        // Has to run before addQuest, which makes the id known. A quest that is already held is
        // not reported again here.
        if (isOwed(*record) && !getQuestById(record->id)) {
            // Not at once: start-up is still creating the managers that take the reply.
            invoke(0, [this, questId = record->id] { SendRequest(questId); });
        }
        addQuest(*record, lastOpenedLevel);
    }
}

void HiddenQuestManager::updateQuestData(const std::vector<QuestDataPtr>& questsData, int lastOpenedLevel) {
    for (const QuestDataPtr& record : questsData)
        if (HiddenQuest* quest = getQuestById(record->id))
            quest->updateFromObject(*record);
        else
            addQuest(*record, lastOpenedLevel);
}

void HiddenQuestManager::addQuest(const QuestData& record, int lastOpenedLevel) {
    // Each quest has its own allocation, so the pointers that the lookups hand out stay valid when
    // the vector grows.
    HiddenQuest& quest = *_quests.emplace_back(std::make_unique<HiddenQuest>(record));
    quest.loadQuestObject(record.tasks, lastOpenedLevel);
    quest.objectFinded.add(this, &HiddenQuestManager::OnObjectFinded);
    quest.onObjectCollected.add(this, &HiddenQuestManager::OnQuestObjectCollected);
    quest.onCompleted.add(this, &HiddenQuestManager::OnQuestComplete);
}

void HiddenQuestManager::loadQuest(int episodeId, int lastOpenedLevelId) {
    std::vector<int> activatedIds;
    for (const auto& quest : _quests) {
        // Stops at the first match. If two quests of the episode have objects to find, the one
        // added earlier is activated and the other keeps its state.
        if (quest->episodeId == episodeId && quest->GetActivatedTasksCount(lastOpenedLevelId) > 0) {
            quest->activated = true;
            quest->activateQuestObjects(lastOpenedLevelId);
            activatedIds.push_back(quest->id);
            break;
        }
    }
    // Raised even when nothing matched, so listeners must accept an empty list.
    onQuestActivated(activatedIds);
}

bool HiddenQuestManager::tryActivateNewQuestObject(int lastOpenedLevelId) {
    for (const auto& quest : _quests) {
        // Asking a quest updates its state, so the loop stops at the first announcement; quests
        // further down are left for a later call.
        const HiddenQuestObject* fresh = quest->tryActivateNewQuestObject(lastOpenedLevelId);
        if (fresh && onQuestObjectActivated) {
            onQuestObjectActivated(quest->id, fresh->type, fresh->descriptionId);
            return true;
        }
    }
    return false;
}

// Clears the flag of the quests alone; what their objects have stored is not touched here.
void HiddenQuestManager::resetQuests() {
    for (const auto& quest : _quests)
        quest->activated = false;
}

int HiddenQuestManager::getAvailabelTasksCount(int userLevel) const {
    int count = 0;
    for (const auto& quest : _quests)
        count += quest->GetAvailabelTasksCount(userLevel);
    return count;
}

int HiddenQuestManager::getActivatedTasksCount(int userLevel) const {
    int count = 0;
    for (const auto& quest : _quests)
        count += quest->GetActivatedTasksCount(userLevel);
    return count;
}

// Null for an unknown id. The manager keeps ownership of the quest that it returns.
HiddenQuest* HiddenQuestManager::getQuestById(int id) const {
    for (const auto& quest : _quests)
        if (quest->id == id)
            return quest.get();
    return nullptr;
}

HiddenQuest* HiddenQuestManager::getQuestByTaskType(const std::string& type) const {
    for (const auto& quest : _quests)
        if (quest->getQuestObjectByType(type))
            return quest.get();
    return nullptr;
}

HiddenQuestObject* HiddenQuestManager::getTaskByType(const std::string& type) const {
    const HiddenQuest* quest = getQuestByTaskType(type);
    return quest ? quest->getQuestObjectByType(type) : nullptr;
}

void HiddenQuestManager::OnQuestObjectCollected(int questId, int objectId, int count) {
    // A reply with errors raises nothing, so the panel's line is not ticked through this event.
    const auto onQuestTaskCompleted = [this, questId, objectId](const Json& /*reply*/, const ServerErrors& errors) {
        if (errors.empty())
            onObjectCollected(questId, objectId);
    };
    manager<NetworkManager>().GetRequest(RequestURLS::COMPLETE_QUET_TASK,
                                         {{"qid", questId}, {"tid", objectId}, {"currentCount", count}},
                                         {this, onQuestTaskCompleted}, false, Register::useVirtualServer);
}

// Listeners hear of the end before the server does, unlike with a single object, where the reply
// comes first.
void HiddenQuestManager::OnQuestComplete(int questId, const std::vector<ValuableItem>& /*rewards*/) {
    onQuestCompleted(questId);
    invoke(REPORT_DELAY, [this, questId] { SendRequest(questId); });
}

void HiddenQuestManager::SendRequest(int questId) {
    // The reply's keys reach their managers by themselves.
    manager<NetworkManager>().GetRequest(RequestURLS::QUEST_COMPLETED, {{"qid", questId}}, {this, [] {}}, false,
                                         Register::useVirtualServer);
}

} // namespace Match3Core::Map::Quest
