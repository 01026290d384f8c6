#include "meta/quests/HiddenQuest.h"

namespace Match3Core::Map::Quest {

HiddenQuest::HiddenQuest(const QuestData& record)
    : id(record.id), episodeId(record.episodeId), descriptionId(record.descriptionId), reward(record.reward) {}

void HiddenQuest::loadQuestObject(const std::vector<QuestTask>& questObjectsDatas, int lastOpenedLevel) {
    for (const QuestTask& task : questObjectsDatas) {
        if (HiddenQuestObject* known = getQuestObjectById(task.id)) {
            known->updateFromObject(task);
            known->availableOnLevel = task.availableOnLevel;
            continue;
        }
        HiddenQuestObject& added =
            *_questObjects.emplace_back(std::make_unique<HiddenQuestObject>(task, lastOpenedLevel));
        added.objectFinded.add(this, &HiddenQuest::onObjectFinded);
        added.objectCallected.add(this, &HiddenQuest::OnObjectCallected);
    }
}

void HiddenQuest::updateFromObject(const QuestData& quesData) {
    for (const QuestTask& task : quesData.tasks)
        if (HiddenQuestObject* known = getQuestObjectById(task.id))
            known->updateFromObject(task);
}

void HiddenQuest::activateQuestObjects(int lastOpenedLevelId) {
    for (const auto& object : _questObjects)
        object->tryActivateObject(lastOpenedLevelId);
}

HiddenQuestObject* HiddenQuest::tryActivateNewQuestObject(int lastOpenedLevelId) {
    for (const auto& object : _questObjects)
        if (object->tryActivateObject(lastOpenedLevelId))
            return object.get();
    return nullptr;
}

HiddenQuestObject* HiddenQuest::getQuestObjectById(int objectId) const {
    for (const auto& object : _questObjects)
        if (object->id == objectId)
            return object.get();
    return nullptr;
}

HiddenQuestObject* HiddenQuest::getQuestObjectByType(const std::string& type) const {
    for (const auto& object : _questObjects)
        if (object->type == type)
            return object.get();
    return nullptr;
}

int HiddenQuest::GetAvailabelTasksCount(int userLevel) const {
    return static_cast<int>(std::count_if(_questObjects.begin(), _questObjects.end(),
                                          [&](const auto& object) { return object->availableOnLevel <= userLevel; }));
}

int HiddenQuest::GetActivatedTasksCount(int userLevel) const {
    return static_cast<int>(std::count_if(_questObjects.begin(), _questObjects.end(), [&](const auto& object) {
        return !object->finded && object->availableOnLevel <= userLevel;
    }));
}

void HiddenQuest::onObjectFinded(int objectId) {
    objectFinded(id, objectId);
}

void HiddenQuest::OnObjectCallected(int callectedObjectId, int currentCount) {
    _collectedIds.insert(callectedObjectId);
    onObjectCollected(id, callectedObjectId, currentCount);

    // Counted anew each time: a login can bring objects that were found on another device.
    const bool allIn = std::all_of(_questObjects.begin(), _questObjects.end(), [this](const auto& object) {
        return object->finded || _collectedIds.contains(object->id);
    });
    if (allIn) {
        completed = true;
        onCompleted(id, reward);
    }
}

} // namespace Match3Core::Map::Quest
