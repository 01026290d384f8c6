#include "net/offline/account/FriendsDataManager.h"

#include "net/RequestURLS.h"

namespace Match3Core::Virtual::Server::DataManagers::Friends {

FriendsData FriendsData::fromObject(const Json& obj) {
    FriendsData person;
    person.id = Fields::text(obj, "id");
    person.lastPassedLevel = Fields::integer(obj, "lastPassedLevel");
    person.starsCount = Fields::integer(obj, "starsCount");
    Fields::required(obj, "gifts");
    person.gifts = Fields::keptList(obj, "gifts");
    person.stuckStatus = Fields::text(obj, "stuckStatus");
    return person;
}

Json FriendsData::getObjectData() const {
    return {{"id", id},
            {"lastPassedLevel", lastPassedLevel},
            {"starsCount", starsCount},
            {"gifts", gifts},
            {"stuckStatus", stuckStatus}};
}

DataCollector FriendsDataManager::processRequest(const std::string& requestType, const Json& /*requestParams*/) {
    return requestType == RequestURLS::CLIENT_INIT ? prepareRequestResult(Json::array()) : DataCollector();
}

} // namespace Match3Core::Virtual::Server::DataManagers::Friends
