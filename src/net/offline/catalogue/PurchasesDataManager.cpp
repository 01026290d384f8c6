/*
 * Sells packs and chooses the play-on offer after a loss. A purchase is looked up by its code and
 * passed through the booster, episode and user managers, whose answers are merged into one. A loss
 * is reduced to a kind by lossCode and paired with a running counter to find a pack. checkRequest
 * comes first, so that a request it refuses changes neither the counter nor any stock.
 */
#include "net/offline/catalogue/PurchasesDataManager.h"

#include "level/data/LevelTypes.h"
#include "level/progress/GameResult.h"
#include "net/RequestURLS.h"

namespace Match3Core::Virtual::Server::DataManagers::Purchase {
namespace {

constexpr int OFFERS_IN_A_ROW = 3;

} // namespace

PurchasesDataManager::PurchasesDataManager(Boosters::BoostersDataManager& boosters, User::UserDataManager& user,
                                           const Levels::LevelsDataShortManager& levels,
                                           Episode::EpisodeDataManager& episodes)
    : ListDataManager(DataType::PURCHASES_DATA), _boostersDataManager(boosters), _userDataManager(user),
      _levelDataManager(levels), _episodeDataManager(episodes) {}

// lossCode is called here for its exceptions alone. A pack code that is not in the catalogue
// passes, and buy answers it with nothing.
void PurchasesDataManager::checkRequest(const std::string& requestType, const Json& requestParams) const {
    if (requestType == RequestURLS::BUY)
        Fields::required(requestParams, "code");
    else if (requestType == RequestURLS::LEVEL_LOSE)
        lossCode(requestParams);
}

DataCollector PurchasesDataManager::processRequest(const std::string& requestType, const Json& requestParams) {
    if (requestType == RequestURLS::CLIENT_INIT)
        return prepareRequestResult(getSavingData());
    if (requestType == RequestURLS::BUY)
        return buy(requestParams);
    if (requestType == RequestURLS::LEVEL_LOSE) {
        // Goes from 0 to 1, 1 to 2, 2 to 3, and 3 back to 1. It advances even when no pack is
        // found for the loss.
        _looseCount = _looseCount % OFFERS_IN_A_ROW + 1;
        // The counter is at least 1 here, so a pack whose count is -1 cannot match, even when
        // lossCode returns -1.
        const PurchaseData* offer = getPurchaseByResultAndCount(lossCode(requestParams), _looseCount);
        return offer ? prepareRequestResult(offer->getObjectData()) : DataCollector();
    }
    if (requestType == RequestURLS::START_GAME || requestType == RequestURLS::END_GAME)
        _looseCount = 0;
    return {};
}

const PurchaseData* PurchasesDataManager::getPurchaseByResultAndCount(int result, int count) const {
    for (const PurchaseData& pack : records)
        if (pack.result == result && pack.count == count)
            return &pack;
    return nullptr;
}

DataCollector PurchasesDataManager::buy(const Json& requestParams) {
    const PurchaseData* pack = findFirst(records, &PurchaseData::code, Fields::text(requestParams, "code"));
    if (!pack)
        return {};
    // Boosters and episodes pick the items they recognise from the same list; the price goes last,
    // to the user manager.
    DataCollector answer = _boostersDataManager.buyBoosterPackage(pack->items, member(requestParams, "apply"));
    answer.merge(_episodeDataManager.buyLevelsPackage(pack->items));
    answer.merge(_userDataManager.applyPurchase(pack->items, pack->finalPrice, pack->freeCount));
    return answer;
}

int PurchasesDataManager::lossCode(const Json& requestParams) const {
    const int result = Fields::integer(requestParams, "result");
    // Too low a score has no packs of its own: on a SCORE_TIME level it counts as out of time, on
    // others as out of moves.
    if (result == GameResult::NOT_ENOUGH_SCORE) {
        const Levels::LevelShortData* level = _levelDataManager.getLevelData(Fields::integer(requestParams, "lid"));
        if (!level)
            throw FormatError("the level has no short record");
        return level->type == LevelTypes::SCORE_TIME ? GameResult::OUT_OF_TIME : GameResult::OUT_OF_MOVES;
    }
    const bool canPlayOn =
        result == GameResult::OUT_OF_TIME || result == GameResult::OUT_OF_MOVES || result == GameResult::BOMB_EXPLOSED;
    return canPlayOn ? result : -1;
}

} // namespace Match3Core::Virtual::Server::DataManagers::Purchase
