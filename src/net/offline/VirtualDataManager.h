#pragma once

#include "net/offline/DataManager.h"

#include <map>
#include <set>

namespace Match3Core::Virtual::Server::DataManagers {

namespace Levels {
class LevelsDataManager;
}
namespace Statistics {
class StatisticsData;
class StatisticsDataManager;
} // namespace Statistics

/// The fourteen data managers, the routes from a request's path to them, and the saving of their files.
class VirtualDataManager {
public:
    VirtualDataManager();

    /// A file that is of no use is set aside; one that is only partly readable is copied aside. Of the player's own
    /// kinds a damaged file gives way to its copy, and a damaged copy to its file.
    void loadSavedFiles();
    void SaveAllDataManagers();

    /// Asks the managers of the path's route in turn, then saves their files together. A request that cannot be
    /// answered changes nothing and has an empty reply.
    Json processRequest(const std::string& requestType, const Json& requestParams);

    /// Takes the keys of a reply that name a data kind. Nothing is saved.
    void UpdateData(const Json& data);
    bool hasData(const std::string& kind) const;

    Json GetDataForSync();
    /// Takes what the game server has accepted off the changes that wait for upload.
    void confirmSync(const Json& sent);
    std::map<std::string, int> GetLevelsVersions() const;
    void forgetLevel(int lid);

    Statistics::StatisticsDataManager& statistics() { return *statisticsManager; }
    /// These two also save the queue, or have it saved with the request that is being answered.
    void CollectStatisticsEvent(const Statistics::StatisticsData& data);
    void ClearStatisticsData(std::size_t sentCount);

private:
    using Route = std::vector<DataManager*>;

    template <class Manager, class... Others>
    Manager& create(Others&... others);
    void addRequestProcessor(const std::string& requestType, const std::string& dataManagerType);
    /// Empty for a path that nothing answers.
    Route getProcessorForRequestType(const std::string& requestType) const;
    DataManager* find(const std::string& kind) const;
    void loadOnce(DataManager& kind, const Json& saved);
    /// Takes the kind from its file or its copy, whichever gives more, or record by record when both are damaged.
    void loadKeptTwice(DataManager& kind, const Json* saved, bool filePresent);
    void save(const Route& managers);
    void saveStatistics();

    std::vector<std::unique_ptr<DataManager>> dataManagers;
    std::map<std::string, Route> requestLib;
    Levels::LevelsDataManager* levelsManager;
    Statistics::StatisticsDataManager* statisticsManager;
    /// The kinds of a save that failed. They join the next one, or it could store half of their change.
    std::set<std::string> unsaved;
    bool answering = false;
};

} // namespace Match3Core::Virtual::Server::DataManagers
