/*
 * Converts quests and their tasks from and to JSON and moves them towards completion. Progress
 * reaches a task through completeQuestTask, which finds it by id and lets changeCount set its
 * status. The quest's own status changes apart from that, in completeQuest, which does not look at
 * the tasks.
 */
#include "net/offline/player/QuestData.h"

#include "net/offline/Fields.h"

namespace Match3Core::Virtual::Server::DataManagers::Quests {
namespace {

constexpr const char* COMPLETE = "complete";

} // namespace

QuestTask QuestTask::fromObject(const Json& obj) {
    QuestTask task;
    task.id = Fields::integer(obj, "id");
    task.count = Fields::integer(obj, "count");
    task.currentCount = Fields::integer(obj, "currentCount");
    task.availableOnLevel = Fields::integer(obj, "availableOnLevel");
    task.descriptionId = Fields::text(obj, "descriptionId");
    task.status = Fields::text(obj, "status");
    task.type = Fields::text(obj, "type");
    return task;
}

Json QuestTask::getObjectData() const {
    return {
        {"id", id},
        {"count", count},
        {"currentCount", currentCount},
        {"availableOnLevel", availableOnLevel},
        {"descriptionId", descriptionId},
        {"status", status},
        {"type", type},
    };
}

// The status is not taken back: with a count of 10, reaching 10 completes the task, and a later 4
// lowers currentCount but leaves it complete.
void QuestTask::changeCount(int newCount) {
    currentCount = newCount;
    if (currentCount == count)
        status = COMPLETE;
}

QuestData QuestData::fromObject(const Json& obj) {
    QuestData quest;
    quest.id = Fields::integer(obj, "id");
    quest.type = Fields::text(obj, "type");
    quest.episodeId = Fields::integer(obj, "episodeId");
    quest.status = Fields::text(obj, "status");
    quest.descriptionId = Fields::text(obj, "descriptionId");
    Fields::required(obj, "reward");
    quest.reward = Fields::items(obj, "reward");
    for (const Json& task : Fields::keptList(obj, "tasks"))
        quest.tasks.push_back(QuestTask::fromObject(task));
    return quest;
}

Json QuestData::getObjectData() const {
    return {
        {"id", id},
        {"type", type},
        {"episodeId", episodeId},
        {"status", status},
        {"descriptionId", descriptionId},
        {"reward", reward},
        {"tasks", objectForms(tasks)},
    };
}

int QuestData::completeQuest() {
    // The exchange marks the quest complete and yields the old status in one step. With 50 gold as
    // the reward, the first call returns 50 and the next one 0.
    return std::exchange(status, COMPLETE) == COMPLETE ? 0 : Fields::countOf(reward, "gold", true);
}

// An id that the quest does not have is ignored.
void QuestData::completeQuestTask(int taskId, int currentCount) {
    if (QuestTask* task = getTaskById(taskId))
        task->changeCount(currentCount);
}

// Null if there is none. The pointer leads into the vector, so it must not be kept while tasks are
// added.
QuestTask* QuestData::getTaskById(int taskId) {
    return findFirst(tasks, &QuestTask::id, taskId);
}

} // namespace Match3Core::Virtual::Server::DataManagers::Quests
