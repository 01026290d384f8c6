#include "net/offline/account/SocialDataManager.h"

#include "net/RequestURLS.h"
#include "platform/core/Log.h"
#include "services/util/GameSettings.h"

namespace Match3Core::Virtual::Server::DataManagers::Quests {

DataCollector SocialDataManager::processRequest(const std::string& requestType, const Json& /*requestParams*/) {
    return requestType == RequestURLS::END_GAME ? DataCollector("", gameSettingValue("friendScores")) : DataCollector();
}

bool SocialDataManager::UpdateData(const Json& /*data*/) {
    Log::warning("UpdateData - Абстрактный метод требующий реализацию");
    return true;
}

} // namespace Match3Core::Virtual::Server::DataManagers::Quests
