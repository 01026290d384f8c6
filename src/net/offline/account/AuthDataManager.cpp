#include "net/offline/account/AuthDataManager.h"

#include "net/RequestURLS.h"
#include "net/offline/Fields.h"

namespace Match3Core::Virtual::Server::DataManagers::Auth {

AuthData AuthData::fromObject(const Json& obj) {
    AuthData auth;
    auth.uid = Fields::text(obj, "uid", "");
    auth.sessionId = Fields::text(obj, "sessionId");
    auth.t = Fields::flag(obj, "t", false);
    auth.serverUrl = Fields::text(obj, "serverUrl", "");
    auth.staticUrl = Fields::text(obj, "static", "");
    auth.version = Fields::integer(obj, "version", 0);
    return auth;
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
