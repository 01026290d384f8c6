#pragma once

#include "net/offline/ListDataManager.h"

#include <set>

namespace Match3Core::Virtual::Server::DataManagers::Boosters {

/// The player's stock of one booster.
struct BoosterData final : ManagerData {
    static BoosterData fromObject(const Json& obj);
    Json getObjectData() const override;

    /// Negative for a use. It counts towards the next upload.
    void add(int amount);

    std::string id;
    std::string type;
    Json restrictions;
    /// The level, counted from 1, that brings `freeCount` of them.
    int availableOnLevel = -1;
    int freeCount = 0;
    int count = 0;
    /// Used less gained that the game server does not know of yet.
    int used = 0;
};

/// The player's boosters. Counts are not checked: the client does that before it asks.
class BoostersDataManager final : public ListDataManager<BoosterData> {
public:
    BoostersDataManager() : ListDataManager(DataType::BOOSTERS_DATA) {}

    void checkRequest(const std::string& requestType, const Json& requestParams) const override;
    DataCollector processRequest(const std::string& requestType, const Json& requestParams) override;
    DataCollector getSyncData() override;
    void confirmSync(const Json& sent) override;

    /// Grants the free boosters of a level that has just been opened.
    DataCollector checkOpenNewBoosters(int lid);
    /// Grants a pack's boosters, and uses one of each type that the request's "apply" names.
    DataCollector buyBoosterPackage(const Json& items, const Json& buyApply);

protected:
    void refresh(BoosterData& stored, BoosterData fresh, const Json& object) override;

private:
    DataCollector takeForLevel(const Json& requested);
    /// A list of the changed record, empty when there is no such booster.
    Json change(const std::string& id, int amount);

    /// The id of the booster that a cancel gives back.
    std::string lastUsedBooster;
    /// Of the boosters that the game server has sent since the last upload was made.
    std::set<std::string> refreshedSinceSync;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Boosters
