#pragma once

#include "meta/quests/QuestData.h"
#include "net/IResponsibleManager.h"

namespace Match3Core::Map::Quest {

/// Keeps every quest record that the server has sent, and hands the hidden-object ones to their manager.
class QuestsManager final : public Object, public IResponsibleManager {
public:
    /// Type names and their quests, in order of first appearance.
    using Groups = std::vector<std::pair<std::string, std::vector<QuestDataPtr>>>;

    void initQests(const Json& list, int lastOpenedLevel);
    /// A list of records, or one.
    void updateQuestData(const Json& value);
    UpdateKeys updateKeys() override;

    QuestDataPtr getQuestDataById(int id) const;
    const std::vector<QuestDataPtr>& questsData() const { return _questsData; }

    /// Start-up brought at least one quest.
    bool available = false;

private:
    Groups parseQuestDatas(const Json& list);
    /// The stored record, refreshed or new; null for one that cannot be read.
    QuestDataPtr parseQuestData(const Json& questData);

    std::vector<QuestDataPtr> _questsData;
};

} // namespace Match3Core::Map::Quest

using Match3Core::Map::Quest::QuestsManager;
