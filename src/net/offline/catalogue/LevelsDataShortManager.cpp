/*
 * Keeps a short record per level and gives the whole list to the client when it starts. Tutorial
 * progress is merged in as the list is produced, so the start-up answer and the saved data carry
 * the same marks.
 */
#include "net/offline/catalogue/LevelsDataShortManager.h"

#include "net/RequestURLS.h"

namespace Match3Core::Virtual::Server::DataManagers::Levels {

LevelShortData LevelShortData::fromObject(const Json& obj) {
    LevelShortData level;
    level.id = Fields::integer(obj, "lid");
    level.type = Fields::integer(obj, "type");
    level.scoreNeeded = Utils::IntList(Fields::required(obj, "scoreNeeded"));
    // A block without "steps" counts as no tutorial at all, and getObjectData then omits the key.
    if (const Json& block = member(obj, "tutorial"); findMember(block, "steps")) {
        level.tutorial = TutorialData{Fields::integer(block, "id"), Fields::keptList(block, "steps"),
                                      Fields::flag(block, "completed", false)};
    }
    return level;
}

Json LevelShortData::getObjectData() const {
    Json obj = {{"lid", id}, {"type", type}, {"scoreNeeded", scoreNeeded}};
    if (tutorial)
        obj["tutorial"] = {{"id", tutorial->id}, {"steps", tutorial->steps}, {"completed", tutorial->completed}};
    return obj;
}

int LevelShortData::getStarsCount(int score) const {
    // Walks down from the top threshold, so the list has to ascend. For {1000, 2000, 3000} a score
    // of 2500 goes from 3 to 2, and 900 ends at 0.
    auto stars = scoreNeeded.size();
    while (stars > 0 && score < scoreNeeded[stars - 1])
        --stars;
    return static_cast<int>(stars);
}

DataCollector LevelsDataShortManager::processRequest(const std::string& requestType, const Json& /*requestParams*/) {
    return requestType == RequestURLS::CLIENT_INIT ? prepareRequestResult(getSavingData()) : DataCollector();
}

Json LevelsDataShortManager::getSavingData() {
    // The mark is set in the record itself and is not taken back here.
    for (LevelShortData& level : records)
        if (level.tutorial && _tutorialManager.isCompleted(level.tutorial->id))
            level.tutorial->completed = true;
    return ListDataManager::getSavingData();
}

} // namespace Match3Core::Virtual::Server::DataManagers::Levels
