#pragma once

#include "net/offline/ListDataManager.h"
#include "net/offline/player/QuestData.h"
#include "net/offline/player/UserDataManager.h"

namespace Match3Core::Virtual::Server::DataManagers::Quests {

/// The player's quests. Completing one pays its gold, once.
class QuestsDataManager final : public ListDataManager<QuestData> {
public:
    explicit QuestsDataManager(User::UserDataManager& user) : ListDataManager(DataType::QUESTS_DATA), _userData(user) {}

    void checkRequest(const std::string& requestType, const Json& requestParams) const override;
    DataCollector processRequest(const std::string& requestType, const Json& requestParams) override;
    DataCollector getSyncData() override;
    bool UpdateData(const Json& data) override { return data.is_null() || ListDataManager::UpdateData(data); }
    /// Of a quest that is stored already, only the reward and the tasks' progress are taken.
    bool loadFromSavedData(const Json& savedData) override;

    QuestData* getQuestById(int id) { return findById(id); }

private:
    User::UserDataManager& _userData;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Quests
