#pragma once

#include "net/offline/ListDataManager.h"
#include "net/offline/catalogue/LevelData.h"
#include <map>

namespace Match3Core::Virtual::Server::DataManagers::Levels {

/// The descriptions of the levels that have been downloaded.
class LevelsDataManager final : public ListDataManager<LevelData> {
public:
    LevelsDataManager() : ListDataManager(DataType::LEVELS_DATA) {}

    void checkRequest(const std::string& requestType, const Json& requestParams) const override;
    DataCollector processRequest(const std::string& requestType, const Json& requestParams) override;

    /// Level id, in decimal, to version.
    std::map<std::string, int> GetLevelsVersions() const;
    void forget(int lid);
};

} // namespace Match3Core::Virtual::Server::DataManagers::Levels
