/*
 * Keeps the best score and stars of the opened levels and turns a won game into progress. A win
 * goes from processRequest to completeLevel, which raises the level's result, marks its tutorial,
 * asks for the boosters of the next level and answers with both entries. entryOf adds an entry for
 * a level that has none, so whether a level was open before has to be checked ahead of it.
 */
#include "net/offline/player/ProgressDataManager.h"

#include "level/progress/GameResult.h"
#include "net/RequestURLS.h"
#include "platform/core/Log.h"

namespace Match3Core::Virtual::Server::DataManagers::Progress {
namespace {

bool isWin(const std::string& requestType, const Json& requestParams) {
    return requestType == RequestURLS::END_GAME &&
           Fields::integer(requestParams, "result") == GameResult::LEVEL_COMPLETE;
}

} // namespace

ProgressData ProgressData::fromObject(const Json& obj) {
    ProgressData entry;
    entry.score = Fields::integer(obj, "score");
    entry.stars = Fields::integer(obj, "stars");
    entry.unlocked = Fields::flag(obj, "unlocked");
    return entry;
}

ProgressDataManager::ProgressDataManager(const Levels::LevelsDataShortManager& levels,
                                         Tutorial::TutorialDataManager& tutorials,
                                         Boosters::BoostersDataManager& boosters)
    : DataManager(DataType::PROGRESS_DATA), _levelProgress(levels), _tutorialManager(tutorials),
      _boosterDataManager(boosters) {}

// The values are dropped: reading them here makes a bad number fail before completeLevel changes
// anything.
void ProgressDataManager::checkRequest(const std::string& requestType, const Json& requestParams) const {
    if (isWin(requestType, requestParams)) {
        Fields::integer(requestParams, "lid");
        Fields::integer(requestParams, "score");
    }
}

DataCollector ProgressDataManager::processRequest(const std::string& requestType, const Json& requestParams) {
    if (isWin(requestType, requestParams))
        return completeLevel(Fields::integer(requestParams, "lid"), Fields::integer(requestParams, "score"));
    return requestType == RequestURLS::CLIENT_INIT ? prepareRequestResult(getSavingData()) : DataCollector();
}

DataCollector ProgressDataManager::completeLevel(int lid, int score) {
    const Levels::LevelShortData* level = _levelProgress.getLevelData(lid);
    // Valid only until entryOf adds another entry, which can move the vector's contents, so it is
    // used up before the loop below.
    ProgressData& won = entryOf(lid);
    won.score = std::max(won.score, score);
    // A level that the catalogue does not know earns 0 stars, which leaves the stored stars as
    // they are.
    won.stars = std::max(won.stars, level ? level->getStarsCount(score) : 0);
    if (level && level->tutorial)
        _tutorialManager.addCompletedTutorial(level->tutorial->id);

    DataCollector answer;
    // Has to precede the loop, where entryOf adds the next level. On the first win of level 7
    // there is no entry 8, so its boosters are checked; on a replay entry 8 exists and the answer
    // starts empty.
    if (!findFirst(_progress, &ProgressData::lid, lid + 1))
        answer = _boosterDataManager.checkOpenNewBoosters(lid + 1);
    Json entries = Json::object();
    for (const int id : {lid, lid + 1})
        entries[std::to_string(id)] = entryOf(id).getObjectData();
    answer.addData(type, std::move(entries));
    return answer;
}

ProgressData& ProgressDataManager::entryOf(int lid) {
    if (ProgressData* entry = findFirst(_progress, &ProgressData::lid, lid))
        return *entry;
    _progress.emplace_back().lid = lid;
    return _progress.back();
}

// availableLevel counts even the entry that the list leaves out: with levels 1 to 3 opened in turn
// and no score on 3, it is 3 while only 1 and 2 are listed.
DataCollector ProgressDataManager::getSyncData() {
    int availableLevel = 0;
    Json levels = Json::array();
    for (const ProgressData& entry : _progress) {
        if (entry.unlocked)
            availableLevel = std::max(availableLevel, entry.lid);
        // The level that was opened last goes up only once it has a result.
        if (&entry != &_progress.back() || entry.score != 0) {
            levels.push_back(
                {{"lid", entry.lid}, {"score", entry.score}, {"unlocked", entry.unlocked}, {"stars", entry.stars}});
        }
    }
    return prepareRequestResult({{"availableLevel", availableLevel}, {"levels", levels}});
}

bool ProgressDataManager::UpdateData(const Json& data) {
    if (!data.is_object()) {
        Log::warning("{}: an object was expected", type);
        return false;
    }
    // An empty object counts as data for hasData, and the flag holds until clearData.
    receivedEmpty |= data.empty();
    bool whole = true;
    for (const auto& level : data.items()) {
        whole &= Utils::TryRead(type, [&] {
            ProgressData entry = ProgressData::fromObject(level.value());
            // The key has to be read before entryOf, so that a bad one opens no level. The
            // assignment then replaces the whole entry, and a lower score overwrites a higher one.
            entry.lid = Utils::Int(level.key());
            entryOf(entry.lid) = entry;
        });
    }
    return whole;
}

Json ProgressDataManager::rewritten(const std::string& id, const Json& value) const {
    Utils::Int(id);
    return ProgressData::fromObject(value).getObjectData();
}

Json ProgressDataManager::getSavingData() {
    Json entries = Json::object();
    for (const ProgressData& entry : _progress)
        entries[std::to_string(entry.lid)] = entry.getObjectData();
    return entries;
}

void ProgressDataManager::clearData() {
    _progress.clear();
    receivedEmpty = false;
}

} // namespace Match3Core::Virtual::Server::DataManagers::Progress
