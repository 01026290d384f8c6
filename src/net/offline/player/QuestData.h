#pragma once

#include "net/offline/DataManager.h"

namespace Match3Core::Virtual::Server::DataManagers::Quests {

struct QuestTask final : ManagerData {
    static QuestTask fromObject(const Json& obj);
    Json getObjectData() const override;

    /// Sets the progress; only the exact target completes the task.
    void changeCount(int newCount);

    int id = 0;
    int count = 0;
    int currentCount = 0;
    int availableOnLevel = 0;
    std::string descriptionId;
    std::string status;
    std::string type;
};

struct QuestData final : ManagerData {
    static QuestData fromObject(const Json& obj);
    Json getObjectData() const override;

    /// The gold that is due: none for a quest that was complete already.
    int completeQuest();
    void completeQuestTask(int taskId, int currentCount);
    QuestTask* getTaskById(int taskId);

    int id = 0;
    std::string type;
    int episodeId = 0;
    std::string status;
    std::string descriptionId;
    /// A list of {"type", "count"}, or null.
    Json reward;
    std::vector<QuestTask> tasks;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Quests
