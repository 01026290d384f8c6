#pragma once

#include "net/offline/ListDataManager.h"
#include "net/offline/player/EpisodeData.h"

namespace Match3Core::Virtual::Server::DataManagers::Episode {

/// The episodes of the map. Winning the level before one starts its countdown; a level pack opens it at once.
class EpisodeDataManager final : public ListDataManager<EpisodeData> {
public:
    EpisodeDataManager() : ListDataManager(DataType::EPISODES_DATA) {}

    void checkRequest(const std::string& requestType, const Json& requestParams) const override;
    DataCollector processRequest(const std::string& requestType, const Json& requestParams) override;
    DataCollector getSyncData() override;
    /// Takes the episodes of a reply that has reached the map as well.
    bool UpdateData(const Json& data) override;
    bool loadFromSavedData(const Json& savedData) override;

    EpisodeData* getEpisodeById(int id) { return findById(id); }
    /// Each "levelPack" item opens the first episode that is locked.
    DataCollector buyLevelsPackage(const Json& items);

private:
    void refresh(EpisodeData& stored, EpisodeData /*fresh*/, const Json& object) override { stored.updateData(object); }
    bool takeSorted(const Json& data);
    void checkUnlockTimers();
    DataCollector reportEpisodesUpTo(int lastLevel);
    DataCollector startCountdownAfter(int lid);
};

} // namespace Match3Core::Virtual::Server::DataManagers::Episode
