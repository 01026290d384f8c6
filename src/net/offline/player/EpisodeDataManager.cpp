#include "net/offline/player/EpisodeDataManager.h"

#include "level/progress/GameResult.h"
#include "net/RequestURLS.h"

namespace Match3Core::Virtual::Server::DataManagers::Episode {
namespace {

/// A parameter that is there but does not parse counts as 0.
int parameter(const Json& requestParams, std::string_view key) {
    const Json& value = Fields::required(requestParams, key);
    int parsed = 0;
    Utils::TryRead(key, [&] { parsed = Utils::Int(value); });
    return parsed;
}

} // namespace

void EpisodeDataManager::checkRequest(const std::string& requestType, const Json& requestParams) const {
    if (requestType == RequestURLS::CLIENT_INIT) {
        Fields::required(requestParams, "e");
    } else if (requestType == RequestURLS::END_GAME) {
        Fields::required(requestParams, "result");
        Fields::required(requestParams, "lid");
    }
}

DataCollector EpisodeDataManager::processRequest(const std::string& requestType, const Json& requestParams) {
    if (requestType == RequestURLS::CLIENT_INIT)
        return reportEpisodesUpTo(parameter(requestParams, "e"));
    if (requestType == RequestURLS::END_GAME && parameter(requestParams, "result") == GameResult::LEVEL_COMPLETE)
        return startCountdownAfter(parameter(requestParams, "lid"));
    if (requestType == RequestURLS::PROGRESS) {
        checkUnlockTimers();
        return prepareRequestResult(getSavingData());
    }
    return {};
}

DataCollector EpisodeDataManager::getSyncData() {
    checkUnlockTimers();
    Json episodes = Json::array();
    for (const EpisodeData& episode : records) {
        episodes.push_back(
            {{"id", episode.id}, {"unlocked", episode.unlocked}, {"unlockTimeout", episode.unlockTimeout()}});
    }
    return prepareRequestResult(std::move(episodes));
}

// The map has been told of the episodes that the reply has just opened. Kept as just opened, they would be told again
// by the next start-up that takes the episodes from here, and the map would play their opening once more. What stays to
// be told is what this server opens itself.
bool EpisodeDataManager::UpdateData(const Json& data) {
    Json told = data;
    if (told.is_array())
        for (Json& episode : told)
            if (episode.is_object())
                episode["justOpened"] = false;
    return takeSorted(told);
}

bool EpisodeDataManager::loadFromSavedData(const Json& savedData) {
    clearData();
    return takeSorted(savedData);
}

bool EpisodeDataManager::takeSorted(const Json& data) {
    const bool whole = ListDataManager::UpdateData(data);
    // One that was lost and has come again takes its old place, since a level pack opens the first that is locked.
    std::ranges::sort(records, {}, &EpisodeData::id);
    return whole;
}

DataCollector EpisodeDataManager::buyLevelsPackage(const Json& items) {
    DataCollector answer;
    for (const Json& item : items) {
        EpisodeData* locked = findFirst(records, &EpisodeData::unlocked, false);
        if (locked && Fields::itemType(item) == "levelPack") {
            locked->unLockEpisode();
            answer.addData(type, locked->getObjectData());
        }
    }
    return answer;
}

void EpisodeDataManager::checkUnlockTimers() {
    for (EpisodeData& episode : records)
        episode.CheckUnlockTimer();
}

DataCollector EpisodeDataManager::reportEpisodesUpTo(int lastLevel) {
    checkUnlockTimers();
    Json episodes = Json::array();
    for (EpisodeData& episode : records) {
        if (episode.finishLevelIndex <= lastLevel)
            episodes.push_back(episode.getObjectData());
        episode.justOpened = false;
    }
    return prepareRequestResult(std::move(episodes));
}

DataCollector EpisodeDataManager::startCountdownAfter(int lid) {
    EpisodeData* next = findFirst(records, &EpisodeData::startLevelIndex, lid + 1);
    if (!next)
        return {};
    next->startUnlock();
    DataCollector answer = prepareRequestResult(next->getObjectData());
    next->justOpened = false;
    return answer;
}

} // namespace Match3Core::Virtual::Server::DataManagers::Episode
