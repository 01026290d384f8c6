#pragma once

#include "net/offline/ListDataManager.h"

namespace Match3Core::Virtual::Server::DataManagers::Friends {

struct FriendsData final : ManagerData {
    static FriendsData fromObject(const Json& obj);
    Json getObjectData() const override;

    std::string id;
    int lastPassedLevel = 0;
    int starsCount = 0;
    Json gifts;
    std::string stuckStatus;
};

/// Keeps the friends that the game server has sent, but shows none of them offline.
class FriendsDataManager final : public ListDataManager<FriendsData> {
public:
    FriendsDataManager() : ListDataManager(DataType::FRIENDS_DATA) {}

    DataCollector processRequest(const std::string& requestType, const Json& requestParams) override;
    bool hasData() const override { return true; }
};

} // namespace Match3Core::Virtual::Server::DataManagers::Friends
