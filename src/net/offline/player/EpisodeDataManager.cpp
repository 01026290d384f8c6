#include "net/offline/player/EpisodeDataManager.h"

#include "level/progress/GameResult.h"
#include "net/RequestURLS.h"

namespace Match3Core::Virtual::Server::DataManagers::Episode {

void EpisodeDataManager::checkRequest(const std::string& requestType, const Json& requestParams) const {
    if (requestType == RequestURLS::CLIENT_INIT) {
        Fields::integer(requestParams, "e");
    } else if (requestType == RequestURLS::END_GAME) {
        Fields::integer(requestParams, "result");
        Fields::integer(requestParams, "lid");
    }
}

DataCollector EpisodeDataManager::processRequest(const std::string& requestType, const Json& requestParams) {
    if (requestType == RequestURLS::CLIENT_INIT)
        return reportEpisodesUpTo(Fields::integer(requestParams, "e"));
    if (requestType == RequestURLS::END_GAME && Fields::integer(requestParams, "result") == GameResult::LEVEL_COMPLETE)
        return startCountdownAfter(Fields::integer(requestParams, "lid"));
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

bool EpisodeDataManager::UpdateData(const Json& data) {
    const bool whole = ListDataManager::UpdateData(data);
    // One that was lost and has come again takes its old place, since a level pack opens the first that is locked.
    std::ranges::sort(records, {}, &EpisodeData::id);
    return whole;
}

DataCollector EpisodeDataManager::buyLevelsPackage(const Json& items) {
    DataCollector answer;
    for (const Json& item : items) {
        EpisodeData* locked = findFirst(records, &EpisodeData::unlocked, false);
        if (locked && Fields::text(item, "type") == "levelPack") {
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
