#include "net/offline/account/SocialDataManager.h"

#include "net/RequestURLS.h"
#include "services/util/GameSettings.h"

namespace Match3Core::Virtual::Server::DataManagers::Quests {

DataCollector SocialDataManager::processRequest(const std::string& requestType, const Json& /*requestParams*/) {
    return requestType == RequestURLS::END_GAME ? DataCollector("", gameSettingValue("friendScores")) : DataCollector();
}

} // namespace Match3Core::Virtual::Server::DataManagers::Quests
