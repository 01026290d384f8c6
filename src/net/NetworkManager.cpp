/*
 * Routes a request to the offline server, when the caller asks for it and one exists, or else to
 * the game server. Replies of the game server pass through withDispatch, which checks them, drops
 * outdated player data, records connected, hands them to the managers and then to the caller, and
 * may finally copy them into the offline data. Setup must run before any request, because it
 * creates the requesters; without an offline server the methods for its data do nothing or return
 * empty values.
 */
#include "net/NetworkManager.h"

#include "net/ReplyDispatch.h"
#include "net/ServerRequester.h"
#include "net/SyncManager.h"
#include "net/offline/VirtualDataManager.h"
#include "net/offline/VirtualServerRequester.h"
#include "platform/core/StaticReset.h"
#include "platform/io/Device.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/SceneObject.h"

namespace Match3Core::Network {
namespace {

constexpr const char* UID_KEY = "kUID";
constexpr const char* TESTER_KEY = "isTester";

const StaticReset reset([] {
    NetworkManager::connected = true;
    NetworkManager::staticUrl.clear();
});

/// Whether `path` is a step of a social login or logout: its notification, or the reload that follows.
bool changesIdentity(const std::string& path) {
    // Drops the query, so "path?a=1" compares as "path"; without a '?' find gives npos and the
    // whole string is kept.
    const std::string bare = path.substr(0, path.find('?'));
    return bare == RequestURLS::SOCIAL_AUTH || bare == RequestURLS::SOCIAL_LOGOUT || bare == RequestURLS::CLIENT_INIT;
}

} // namespace

bool NetworkManager::isTester() {
    return settingsStore().getInt(TESTER_KEY) == 1;
}

void NetworkManager::setIsTester(bool tester) {
    settingsStore().setInt(TESTER_KEY, tester ? 1 : 0);
}

// An id that was never stored gives nullopt, which differs from a stored empty one.
std::optional<std::string> NetworkManager::uid() {
    return settingsStore().has(UID_KEY) ? std::optional(settingsStore().getString(UID_KEY)) : std::nullopt;
}

void NetworkManager::setUid(const std::string& id) {
    settingsStore().setString(UID_KEY, id);
}

NetworkManager::NetworkManager() = default;
NetworkManager::~NetworkManager() = default;

void NetworkManager::Setup(const std::string& sid, const std::string& appId, const std::string& baseUrl) {
    config_[NetworkConfig::sid] = sid;
    config_[NetworkConfig::appId] = appId;
    config_[NetworkConfig::mobId] = deviceUniqueId();

    serverRequester = object().add<ServerRequester>();
    const std::string address = baseUrl.ends_with('/') ? baseUrl : baseUrl + '/';
    serverRequester->BaseUrl = serverRequester->DEBUG ? ServerRequester::DEBUG_FOLDER : address;
    if (Register::useVirtualServer)
        virtualServerRequester = std::make_unique<Virtual::Server::VirtualServerRequester>();
}

std::string NetworkManager::sessionId() const {
    const auto found = config_.find(NetworkConfig::sessionId);
    return found == config_.end() ? std::string() : found->second;
}

void NetworkManager::GetRequest(const std::string& path, const std::string& appendPath, Json parameters,
                                ServerResponseCallBack callback, bool inBackground, bool virtualServer) {
    if (path == RequestURLS::CLIENT_INIT) {
        parameters["s"] = 0;
        parameters["e"] = Register::levelsCount;
    }
    // Listeners run before the route is chosen and before the session id is added, so they see
    // offline requests too.
    onRequest(path, parameters);
    // Without an offline server such a request falls through to the game server. An offline answer
    // skips withDispatch, so it leaves connected unchanged.
    if (virtualServer && virtualServerRequester) {
        virtualServerRequester->GetRequest(path, std::move(parameters), std::move(callback));
        return;
    }
    // A sessionId given by the caller is kept.
    if (!sessionId().empty() && !parameters.contains(NetworkConfig::sessionId))
        parameters[NetworkConfig::sessionId] = sessionId();
    const std::string fullPath = appendPath.empty() ? path : path + '/' + percentEncode(appendPath);
    // Must be read before callback is moved from in the next call. A GET without a callback does
    // not refresh the offline data.
    const bool refreshOffline = static_cast<bool>(callback);
    serverRequester->GetRequest(fullPath, parameters, withDispatch(path, std::move(callback), refreshOffline),
                                inBackground);
}

void NetworkManager::GetRequest(const std::string& path, Json parameters, ServerResponseCallBack callback,
                                bool inBackground, bool virtualServer) {
    GetRequest(path, {}, std::move(parameters), std::move(callback), inBackground, virtualServer);
}

void NetworkManager::GetRequest(const std::string& path, ServerResponseCallBack callback) {
    GetRequest(path, Json(), std::move(callback), false, false);
}

// Unlike a GET, this neither raises onRequest nor adds the session id, and withDispatch does not
// copy its reply to the offline data.
void NetworkManager::PostRequest(const std::string& path, const Json& parameters, ServerResponseCallBack callback,
                                 bool inBackground) {
    serverRequester->PostRequest(path, parameters, withDispatch(path, std::move(callback), false), inBackground);
}

ServerResponseCallBack NetworkManager::withDispatch(const std::string& path, ServerResponseCallBack callback,
                                                    bool refreshOffline) {
    const auto onReply = [this, path, callback, refreshOffline](const Json& received, ServerErrors errors) {
        // Done first, so that unusable initial data counts as an error in the steps below.
        if (errors.empty() && path == RequestURLS::CLIENT_INIT && isUsableInitialData && !isUsableInitialData(received))
            errors.emplace_back();
        const Json reply = path == RequestURLS::SYNC_LOCAL_DATA ? received : withoutStalePlayerData(received);
        connected = errors.empty() && !reply.contains("errors");
        // The managers take the reply before the caller's callback runs. A failed step of a login,
        // a logout or the initial load clears updateAfterSync instead.
        if (connected)
            RequestGateWay(reply);
        else if (changesIdentity(path))
            SyncManager::updateAfterSync = false;
        callback(reply, errors);
        if (refreshOffline && errors.empty())
            UpdateVirtualServerData(reply);
    };
    return {this, onReply};
}

// A kind is erased only if the offline server holds data of it; otherwise the received value is
// the only one and stays.
Json NetworkManager::withoutStalePlayerData(Json reply) {
    if (SyncManager::serverIsBehind() && offlineData()) {
        for (const char* kind : DataType::UPLOADED)
            if (offlineData()->hasData(kind))
                reply.erase(kind);
    }
    return reply;
}

// Null when Setup made no offline server, so callers must check it.
Virtual::Server::DataManagers::VirtualDataManager* NetworkManager::offlineData() {
    return virtualServerRequester ? &virtualServerRequester->data() : nullptr;
}

void NetworkManager::UpdateVirtualServerData(const Json& data) {
    if (auto* offline = offlineData())
        offline->UpdateData(data);
}

// With nothing lacking, or without an offline server, the reply passes straight through. Otherwise
// the offline server is given the reply first and then asked for its own initial data, from which
// just the lacking kinds are taken.
void NetworkManager::CompleteInitialData(const Json& reply, ServerResponseCallBack callback) {
    std::vector<const char*> lacking;
    if (offlineData()) {
        // Any other list is the server's whole list, empty or wholly new, and is taken as it comes.
        const Json& onlyLost = member(reply, DataType::ONLY_LOST);
        // A kind is lacking when its value is null, or when the ONLY_LOST list names it.
        const auto isLacking = [&reply, &onlyLost](const char* kind) {
            return member(reply, kind).is_null() ||
                   (onlyLost.is_array() && std::find(onlyLost.begin(), onlyLost.end(), Json(kind)) != onlyLost.end());
        };
        std::copy_if(DataType::UPLOADED.begin(), DataType::UPLOADED.end(), std::back_inserter(lacking), isLacking);
    }
    if (lacking.empty()) {
        callback(reply, {});
        return;
    }
    UpdateVirtualServerData(reply);
    // Works on its own copy of the reply, which can outlive the caller's. A kind that the offline
    // answer lacks too is left as it was.
    const auto fillIn = [completed = reply, lacking, callback](const Json& own, const ServerErrors& errors) mutable {
        for (const char* kind : lacking)
            if (const Json* value = findMember(own, kind))
                completed[kind] = *value;
        callback(completed, errors);
    };
    GetRequest(RequestURLS::CLIENT_INIT, Json(), {this, fillIn}, false, true);
}

void NetworkManager::SaveAllDataManagers() {
    if (auto* offline = offlineData())
        offline->SaveAllDataManagers();
}

std::map<std::string, int> NetworkManager::GetLevelsVersions() {
    return offlineData() ? offlineData()->GetLevelsVersions() : std::map<std::string, int>();
}

void NetworkManager::ForgetLevel(int lid) {
    if (auto* offline = offlineData())
        offline->forgetLevel(lid);
}

Json NetworkManager::GetDataForSync() {
    return offlineData() ? offlineData()->GetDataForSync() : Json::object();
}

// Saving comes last, so that the files hold both the confirmed upload and the reply's data.
void NetworkManager::ConfirmSync(const Json& sent, const Json& reply) {
    if (auto* offline = offlineData()) {
        offline->confirmSync(sent);
        offline->UpdateData(reply);
        offline->SaveAllDataManagers();
    }
}

} // namespace Match3Core::Network
