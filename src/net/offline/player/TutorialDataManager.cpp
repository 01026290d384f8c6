/*
 * Records finished tutorials, whether they were watched or skipped. They arrive either as
 * statistics events through processRequest or straight through addCompletedTutorial, and both ways
 * end in the same record.
 */
#include "net/offline/player/TutorialDataManager.h"

#include "net/RequestURLS.h"

namespace Match3Core::Virtual::Server::DataManagers::Tutorial {
namespace {

bool marksATutorial(const std::string& requestType, const Json& requestParams) {
    // The empty default lets requests without an event name pass as not marking a tutorial.
    const std::string event = Fields::text(requestParams, "t", "");
    return requestType == RequestURLS::APP_STAT && (event == "tutorial_skiped" || event == "tutorial_watched");
}

} // namespace

TutorialData TutorialData::fromObject(const Json& obj) {
    TutorialData tutorial;
    tutorial.id = Fields::integer(obj, "id");
    tutorial.completed = Fields::flag(obj, "completed");
    return tutorial;
}

void TutorialDataManager::checkRequest(const std::string& requestType, const Json& requestParams) const {
    if (marksATutorial(requestType, requestParams))
        Fields::integer(requestParams, "id");
}

DataCollector TutorialDataManager::processRequest(const std::string& requestType, const Json& requestParams) {
    if (marksATutorial(requestType, requestParams))
        addCompletedTutorial(Fields::integer(requestParams, "id"));
    return requestType == RequestURLS::CLIENT_INIT ? prepareRequestResult(getSavingData()) : DataCollector();
}

// Repeating an id adds no second record. The second lookup finds either the old record or the one
// just added, so its result is not null.
void TutorialDataManager::addCompletedTutorial(int id) {
    if (!findById(id))
        records.emplace_back().id = id;
    findById(id)->completed = true;
}

bool TutorialDataManager::isCompleted(int id) const {
    // An id without a record counts as not completed.
    const TutorialData* tutorial = findById(id);
    return tutorial && tutorial->completed;
}

} // namespace Match3Core::Virtual::Server::DataManagers::Tutorial
