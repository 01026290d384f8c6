#include "net/offline/account/AuthDataManager.h"

#include "net/RequestURLS.h"
#include "net/offline/Fields.h"

namespace Match3Core::Virtual::Server::DataManagers::Auth {

AuthData AuthData::fromObject(const Json& obj) {
    return {Fields::text(obj, "uid", ""),       Fields::text(obj, "sessionId"),  Fields::flag(obj, "t", false),
            Fields::text(obj, "serverUrl", ""), Fields::text(obj, "static", ""), Fields::integer(obj, "version", 0)};
}

Json AuthData::getObjectData() const {
    return {{"uid", uid},          {"sessionId", sessionId}, {"t", t}, {"serverUrl", serverUrl},
            {"static", staticUrl}, {"version", version}};
}

DataCollector AuthDataManager::processRequest(const std::string& requestType, const Json& /*requestParams*/) {
    return requestType == RequestURLS::CLIENT_AUTH ? prepareRequestResult(getSavingData()) : DataCollector();
}

bool AuthDataManager::UpdateData(const Json& data) {
    return Utils::TryRead(type, [&] { authData = AuthData::fromObject(data); });
}

} // namespace Match3Core::Virtual::Server::DataManagers::Auth
