/*
 * Answers the start of a game from the stored level descriptions, in two steps. checkRequest makes
 * sure that the level is stored and can be built, and processRequest then returns its description.
 * Other requests pass through both without effect.
 */
#include "net/offline/catalogue/LevelsDataManager.h"

#include "level/data/LevelData.h"
#include "net/RequestURLS.h"

namespace Match3Core::Virtual::Server::DataManagers::Levels {

// A level that the game cannot play costs no life and no booster: the start is refused before anything is taken.
void LevelsDataManager::checkRequest(const std::string& requestType, const Json& requestParams) const {
    if (requestType != RequestURLS::START_GAME)
        return;
    const LevelData* level = findById(Fields::integer(requestParams, "lid"));
    if (!level)
        throw FormatError("the level is not stored");
    // Called for its exceptions; the level it builds is not kept.
    Match3Core::Level::LevelData::CreateFromObject(level->getObjectData());
}

DataCollector LevelsDataManager::processRequest(const std::string& requestType, const Json& requestParams) {
    if (requestType != RequestURLS::START_GAME)
        return {};
    // The lookup is not tested again, so checkRequest has to have passed for the same request.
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
