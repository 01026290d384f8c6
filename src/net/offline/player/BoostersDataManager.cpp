/*
 * Keeps the player's stock of boosters together with the changes that the game server has yet to
 * hear of. Uses, cancels, purchases and level grants go through BoosterData::add, which moves the
 * stock and the unsent balance together. getSyncData uploads the balances without clearing them,
 * and confirmSync later takes off just what was sent. Records that the server replaces in between
 * are noted in refreshedSinceSync, so that confirmSync leaves them alone.
 */
#include "net/offline/player/BoostersDataManager.h"

#include "net/Query.h"
#include "net/RequestURLS.h"
#include "services/analytics/StatisticManager.h"
#include "services/util/Amounts.h"

namespace Match3Core::Virtual::Server::DataManagers::Boosters {
namespace {

constexpr const char* ACTIVATED = "activatedBoosters";

} // namespace

BoosterData BoosterData::fromObject(const Json& obj) {
    BoosterData booster;
    booster.id = Fields::text(obj, "id");
    booster.type = Fields::text(obj, "type");
    // The key has to be present, but a value other than an object is dropped; the level and the
    // free count then take their defaults, -1 and 0.
    if (const Json& limits = Fields::required(obj, "restrictions"); limits.is_object())
        booster.restrictions = limits;
    booster.availableOnLevel = Fields::integer(booster.restrictions, "availableInLevel", -1);
    booster.freeCount = Fields::amount(booster.restrictions, "freeCount", 0);
    booster.count = Fields::amount(obj, "count");
    booster.used = Fields::amount(obj, "used", 0);
    return booster;
}

Json BoosterData::getObjectData() const {
    return {{"id", id},       {"type", type},     {"restrictions", restrictions},
            {"count", count}, {"removed", false}, {"used", used}};
}

// The two move in opposite directions. From count 5 and used 0, a use makes 4 and 1; adding 3 then
// makes 7 and -2.
void BoosterData::add(int amount) {
    count = Amounts::add(count, amount);
    used = Amounts::add(used, -amount);
}

void BoostersDataManager::checkRequest(const std::string& requestType, const Json& requestParams) const {
    if (requestType == RequestURLS::USE_BOOSTER)
        Fields::required(requestParams, "id");
}

DataCollector BoostersDataManager::processRequest(const std::string& requestType, const Json& requestParams) {
    if (requestType == RequestURLS::CLIENT_INIT)
        return prepareRequestResult(getSavingData());
    if (requestType == RequestURLS::START_GAME) {
        // A cancel in the new game must not give back a booster from the one before.
        lastUsedBooster.clear();
        return takeForLevel(member(requestParams, "boosters"));
    }
    if (requestType == RequestURLS::USE_BOOSTER) {
        const std::string id = Fields::text(requestParams, "id");
        // An unknown id does not displace the last real use. The answer then has an empty list,
        // though the id is still echoed as activated.
        if (findById(id))
            lastUsedBooster = id;
        DataCollector answer = prepareRequestResult(change(id, -1));
        answer.addData(ACTIVATED, member(requestParams, "id"));
        return answer;
    }
    // The id is taken out as it is read, so that one use is given back once.
    if (requestType == RequestURLS::BOOSTER_CANCEL)
        return prepareRequestResult(change(std::exchange(lastUsedBooster, {}), 1));
    return {};
}

DataCollector BoostersDataManager::getSyncData() {
    // From here on the set covers the time between this upload and its confirmation. The balances
    // stay until then: a used of 2 is sent as a count of -2.
    refreshedSinceSync.clear();
    Json gains = Json::array();
    for (const BoosterData& booster : records)
        if (booster.used != 0)
            gains.push_back({{"id", booster.id}, {"count", -booster.used}});
    return prepareRequestResult(std::move(gains));
}

// A booster that the server has sent since holds only what was gained after that: the server has settled the rest.
void BoostersDataManager::confirmSync(const Json& sent) {
    for (const Json& gain : sent) {
        const std::string id = Fields::text(gain, "id");
        // Adding the sent count undoes just that part: if 2 uses were sent and a third followed, 3
        // + -2 leaves 1 for the next upload.
        if (BoosterData* booster = findById(id); booster && !refreshedSinceSync.contains(id))
            booster->used = Amounts::add(booster->used, Fields::amount(gain, "count"));
    }
}

void BoostersDataManager::refresh(BoosterData& stored, BoosterData fresh, const Json& object) {
    refreshedSinceSync.insert(stored.id);
    ListDataManager::refresh(stored, std::move(fresh), object);
}

DataCollector BoostersDataManager::checkOpenNewBoosters(int lid) {
    Json granted = Json::array();
    for (BoosterData& booster : records) {
        // With lid 9, the boosters whose availableOnLevel is 10 are granted.
        if (booster.availableOnLevel == lid + 1) {
            booster.add(booster.freeCount);
            granted.push_back(booster.getObjectData());
        }
    }
    return prepareRequestResult(std::move(granted));
}

DataCollector BoostersDataManager::buyBoosterPackage(const Json& items, const Json& buyApply) {
    const std::vector<std::string> applied = Query::repeatedValues("apply", buyApply);
    Json bought = Json::array();
    for (const Json& item : items) {
        // Pack items are matched by type, not by id, and those that are no booster are skipped.
        BoosterData* booster = findFirst(records, &BoosterData::type, Fields::itemType(item));
        if (!booster)
            continue;
        const int amount = Fields::itemCount(item);
        booster->add(amount);
        // The purchase is booked in full before the use: 3 bought and one applied leave 2 more in
        // stock, and a cancel can return the one used.
        if (std::find(applied.begin(), applied.end(), booster->type) != applied.end()) {
            booster->add(-1);
            lastUsedBooster = booster->id;
        }
        bought.push_back(booster->getObjectData());
        StatisticManager::CollectStatisticsEvent("buy_boost", {{"id", booster->id}});
        StatisticManager::AddEndGameStatisticsParamValue("pay_boosters", std::to_string(amount));
    }

    DataCollector answer = prepareRequestResult(std::move(bought));
    if (!applied.empty())
        answer.addData(ACTIVATED, applied);
    return answer;
}

DataCollector BoostersDataManager::takeForLevel(const Json& requested) {
    const std::vector<std::string> types = Query::repeatedValues("boosters", requested);
    Json taken = Json::array();
    for (BoosterData& booster : records) {
        for (const std::string& wanted : types) {
            // A type named twice is taken twice, with a record in the answer for each.
            if (booster.type == wanted) {
                booster.add(-1);
                taken.push_back(booster.getObjectData());
            }
        }
    }
    DataCollector answer = prepareRequestResult(std::move(taken));
    answer.addData(ACTIVATED, types);
    return answer;
}

Json BoostersDataManager::change(const std::string& id, int amount) {
    BoosterData* booster = findById(id);
    if (!booster)
        return Json::array();
    booster->add(amount);
    return Json::array({booster->getObjectData()});
}

} // namespace Match3Core::Virtual::Server::DataManagers::Boosters
