#pragma once

#include "net/offline/catalogue/LevelsDataShortManager.h"
#include "net/offline/catalogue/PurchaseData.h"
#include "net/offline/player/BoostersDataManager.h"
#include "net/offline/player/EpisodeDataManager.h"
#include "net/offline/player/UserDataManager.h"

namespace Match3Core::Virtual::Server::DataManagers::Purchase {

/// The pack catalogue. It carries out purchases for gold, and picks the pack that is offered after a loss.
class PurchasesDataManager final : public ListDataManager<PurchaseData> {
public:
    PurchasesDataManager(Boosters::BoostersDataManager& boosters, User::UserDataManager& user,
                         const Levels::LevelsDataShortManager& levels, Episode::EpisodeDataManager& episodes);

    void checkRequest(const std::string& requestType, const Json& requestParams) const override;
    DataCollector processRequest(const std::string& requestType, const Json& requestParams) override;

    const PurchaseData* getPurchaseByResultAndCount(int result, int count) const;

private:
    DataCollector buy(const Json& requestParams);
    /// The kind of loss that play-on packs are listed under, or -1.
    int lossCode(const Json& requestParams) const;

    /// The offers of one play run 1, 2, 3, 1, ...
    int _looseCount = 0;
    Boosters::BoostersDataManager& _boostersDataManager;
    User::UserDataManager& _userDataManager;
    const Levels::LevelsDataShortManager& _levelDataManager;
    Episode::EpisodeDataManager& _episodeDataManager;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Purchase
