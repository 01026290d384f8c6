/*
 * Turns the server's JSON into quest records and merges later versions into them. Identity, type,
 * level and texts are set on the first reading; an update then changes only statuses and task
 * progress, matched by task id.
 */
#include "meta/quests/QuestData.h"

#include "services/util/Amounts.h"
#include "services/util/RecordReading.h"

namespace Match3Core::Map::Quest {
namespace {

/// Empty when the record has none.
const Json& listMember(const Json& record, const char* key) {
    const Json& list = member(record, key);
    // Null passes as an absent list, while any other value that is not a list makes the whole
    // record fail.
    if (!list.is_null() && !list.is_array())
        throw FormatError(fmt::format("\"{}\" is not a list", key));
    return list;
}

} // namespace

QuestTask QuestTask::fromObject(const Json& obj) {
    QuestTask task;
    task.id = Utils::Int(requiredMember(obj, "id"));
    task.type = Utils::Text(requiredMember(obj, "type"));
    task.availableOnLevel = Utils::Int(requiredMember(obj, "availableOnLevel"));
    task.descriptionId = Utils::Text(requiredMember(obj, "descriptionId"));
    task.count = Utils::Int(requiredMember(obj, "count"));
    // First reading and updates share this reader, so they treat status and progress alike.
    task.updateFromObject(obj);
    return task;
}

void QuestTask::updateFromObject(const QuestTask& newer) {
    status = newer.status;
    currentCount = newer.currentCount;
}

void QuestTask::updateFromObject(const Json& obj) {
    status = Utils::Text(requiredMember(obj, "status"));
    // A missing count resets the progress to 0; it does not keep the previous one.
    const Json* found = findMember(obj, "currentCount");
    currentCount = found ? Amounts::read(*found) : 0;
}

QuestDataPtr QuestData::fromObject(const Json& obj) {
    if (!obj.is_object())
        return nullptr;
    auto quest = std::make_shared<QuestData>();
    quest->id = intMemberOr(obj, "id", 0);
    quest->episodeId = intMemberOr(obj, "episodeId", 0);
    quest->type = textMemberOr(obj, "type");
    quest->descriptionId = textMemberOr(obj, "descriptionId");
    quest->status = textMemberOr(obj, "status");
    quest->reward = ValuableItem::vectorFromArray(listMember(obj, "reward"));
    // The task is appended only after it has been read in full, so a faulty one leaves no
    // half-filled entry.
    for (const Json& task : listMember(obj, "tasks"))
        Utils::TryRead("a quest's task", [&] { quest->tasks.push_back(QuestTask::fromObject(task)); });
    return quest;
}

void QuestData::updateFromObject(const Json& questData) {
    // Everything is parsed into a separate record first, so a FormatError leaves this one
    // unchanged.
    const QuestDataPtr newer = fromObject(questData);
    if (!newer)
        return;
    status = newer->status;
    // Tasks with unknown ids are ignored, and known tasks that the update leaves out keep their
    // state.
    for (const QuestTask& newerTask : newer->tasks)
        if (QuestTask* task = getTaskById(newerTask.id))
            task->updateFromObject(newerTask);
}

// Points into the vector, so the result must not be kept while tasks are added or removed.
QuestTask* QuestData::getTaskById(int taskId) {
    const auto found =
        std::find_if(tasks.begin(), tasks.end(), [&](const QuestTask& task) { return task.id == taskId; });
    return found == tasks.end() ? nullptr : &*found;
}

bool QuestData::getAvailable(int lastOpenedLevel) const {
    return isOpen() && std::any_of(tasks.begin(), tasks.end(),
                                   [&](const QuestTask& task) { return task.getAvailable(lastOpenedLevel); });
}

} // namespace Match3Core::Map::Quest
