#pragma once

#include "net/offline/DataManager.h"

namespace Match3Core::Virtual::Server::DataManagers::Quests {

/// A kind without data and without a route. Its file holds null.
class SocialDataManager final : public DataManager {
public:
    SocialDataManager() : DataManager(DataType::SOCIAL_DATA) {}

    /// Would answer the end of a level with the fixed scores of the setting "friendScores".
    DataCollector processRequest(const std::string& requestType, const Json& requestParams) override;
    /// Nothing of a reply is taken.
    bool UpdateData(const Json& data) override;
    /// Its file holds nothing to read.
    bool loadFromSavedData(const Json& /*savedData*/) override { return true; }
    Json getSavingData() override { return nullptr; }
    void clearData() override {}
    bool hasData() const override { return true; }
};

} // namespace Match3Core::Virtual::Server::DataManagers::Quests
