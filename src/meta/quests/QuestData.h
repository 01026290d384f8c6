#pragma once

#include "services/economy/ValuableItem.h"

#include <memory>

namespace Match3Core::Map::Quest {

namespace QuestType {
constexpr const char* VIRAL = "viral";
constexpr const char* ORDERED = "ordered";
constexpr const char* HIDDEN_OBJECT = "hidden_object";
} // namespace QuestType

/// Any other status means open.
namespace QuestStatus {
constexpr const char* COMPLETE = "complete";
constexpr const char* NOT_AVAILABLE = "notAvailable";
} // namespace QuestStatus

struct QuestTask {
    /// Throws FormatError.
    static QuestTask fromObject(const Json& obj);

    // Both take only the status and the progress.
    void updateFromObject(const QuestTask& newer);
    void updateFromObject(const Json& obj);

    bool getAvailable(int lastOpenedLevel) const { return lastOpenedLevel >= availableOnLevel; }
    bool isComplete() const { return status == QuestStatus::COMPLETE; }

    int id = 0;
    /// In a hidden-object quest, the object to find.
    std::string type;
    std::string status;
    /// A level id.
    int availableOnLevel = 0;
    std::string descriptionId;
    int count = 1;
    int currentCount = 0;
};

struct QuestData;
using QuestDataPtr = std::shared_ptr<QuestData>;

/// The client's copy of one of the server's quests.
struct QuestData {
    /// Null for a value that is no object. A task that cannot be read is logged and skipped; other faults throw
    /// FormatError.
    static QuestDataPtr fromObject(const Json& obj);

    /// Takes the statuses, and the progress of the tasks that it already has.
    void updateFromObject(const Json& questData);

    QuestTask* getTaskById(int taskId);
    bool isOpen() const { return status != QuestStatus::COMPLETE && status != QuestStatus::NOT_AVAILABLE; }
    bool getAvailable(int lastOpenedLevel) const;

    int id = 0;
    int episodeId = 0;
    std::string type;
    std::vector<ValuableItem> reward;
    std::string status;
    std::vector<QuestTask> tasks;
    std::string descriptionId;
};

} // namespace Match3Core::Map::Quest
