#include "net/offline/catalogue/LevelsDataManager.h"

#include "net/RequestURLS.h"

namespace Match3Core::Virtual::Server::DataManagers::Levels {

void LevelsDataManager::checkRequest(const std::string& requestType, const Json& requestParams) const {
    if (requestType == RequestURLS::START_GAME && !findById(Fields::integer(requestParams, "lid")))
        throw FormatError("the level is not stored");
}

DataCollector LevelsDataManager::processRequest(const std::string& requestType, const Json& requestParams) {
    if (requestType != RequestURLS::START_GAME)
        return {};
    return {"", findById(Fields::integer(requestParams, "lid"))->getObjectData()};
}

std::map<std::string, int> LevelsDataManager::GetLevelsVersions() const {
    std::map<std::string, int> versions;
    for (const LevelData& level : records)
        versions[std::to_string(level.id)] = level.version;
    return versions;
}

void LevelsDataManager::forget(int lid) {
    std::erase_if(records, [lid](const LevelData& level) { return level.id == lid; });
}

} // namespace Match3Core::Virtual::Server::DataManagers::Levels
