/*
 * Answers the quest requests and merges saved progress into the stored quests. A request is
 * resolved to a quest by "qid", changes either one task or the whole quest, and is answered with
 * that quest alone. Completing a quest also sends its gold through the user data, whose answer,
 * the new balance, comes back in the same reply.
 */
#include "net/offline/player/QuestsDataManager.h"

#include "net/RequestURLS.h"

namespace Match3Core::Virtual::Server::DataManagers::Quests {

// Each number that processRequest will read is tried here, so that a bad one fails before a quest
// or the gold changes.
void QuestsDataManager::checkRequest(const std::string& requestType, const Json& requestParams) const {
    if (requestType == RequestURLS::COMPLETE_QUET_TASK)
        for (const char* key : {"qid", "tid", "currentCount"})
            Fields::integer(requestParams, key);
    else if (requestType == RequestURLS::QUEST_COMPLETED)
        Fields::integer(requestParams, "qid");
}

DataCollector QuestsDataManager::processRequest(const std::string& requestType, const Json& requestParams) {
    if (requestType == RequestURLS::CLIENT_INIT)
        return prepareRequestResult(getSavingData());
    if (requestType != RequestURLS::COMPLETE_QUET_TASK && requestType != RequestURLS::QUEST_COMPLETED)
        return {};
    QuestData* quest = getQuestById(Fields::integer(requestParams, "qid"));
    // An unknown quest gets an empty list and pays nothing.
    if (!quest)
        return prepareRequestResult(Json::array());

    DataCollector answer;
    // Needs a user record, which UserDataManager::checkRequest demands for this request. A
    // repeated completion adds 0 gold but still reports the balance.
    if (requestType == RequestURLS::QUEST_COMPLETED)
        answer = _userData.questComplete(quest->completeQuest());
    else
        quest->completeQuestTask(Fields::integer(requestParams, "tid"), Fields::integer(requestParams, "currentCount"));
    answer.addData(type, Json::array({quest->getObjectData()}));
    return answer;
}

DataCollector QuestsDataManager::getSyncData() {
    Json quests = Json::array();
    for (const QuestData& quest : records) {
        Json tasks = Json::array();
        for (const QuestTask& task : quest.tasks)
            tasks.push_back({{"id", task.id}, {"currentCount", task.currentCount}, {"status", task.status}});
        quests.push_back({{"id", quest.id}, {"status", quest.status}, {"tasks", tasks}});
    }
    return prepareRequestResult(std::move(quests));
}

bool QuestsDataManager::loadFromSavedData(const Json& savedData) {
    return take(savedData, [](QuestData& stored, const QuestData& saved, const Json& /*object*/) {
        stored.reward = saved.reward;
        // Saved tasks are matched by id, not by position. A match gives only its count and status,
        // so the stored target and texts stay; a task that is not stored is added whole.
        for (const QuestTask& savedTask : saved.tasks) {
            if (QuestTask* task = stored.getTaskById(savedTask.id)) {
                task->currentCount = savedTask.currentCount;
                task->status = savedTask.status;
            } else {
                stored.tasks.push_back(savedTask);
            }
        }
    });
}

} // namespace Match3Core::Virtual::Server::DataManagers::Quests
