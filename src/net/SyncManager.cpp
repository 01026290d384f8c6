#include "net/SyncManager.h"

#include "net/NetworkManager.h"
#include "net/Register.h"
#include "net/offline/DataType.h"
#include "net/offline/SaveManager.h"
#include "platform/core/StaticReset.h"
#include "shell/Managers.h"

#include <deque>

namespace {

/// Of the upload that is under way, and of those behind it. Two at once would send the same differences twice.
std::deque<ServerResponseCallBack> syncCallbacks;
bool behind = false;

const StaticReset reset([] {
    syncCallbacks.clear();
    behind = false;
    SyncManager::updateAfterSync = false;
});

} // namespace

void SyncManager::SendSyncRequest(ServerResponseCallBack callback) {
    syncCallbacks.push_back(std::move(callback));
    if (syncCallbacks.size() == 1)
        upload();
}

void SyncManager::uploadBeforeReload(OnComplete then) {
    if (Register::useVirtualServer && SaveManager::HasSavedData(DataType::USER_DATA)) {
        SendSyncRequest({Owner::none(), [then] { then(); }});
        return;
    }
    // No upload can be made without the user data. If only that file is lost, the others still hold the latest play.
    behind = std::any_of(DataType::UPLOADED.begin(), DataType::UPLOADED.end(), SaveManager::HasSavedData);
    then();
}

bool SyncManager::serverIsBehind() {
    return behind;
}

void SyncManager::upload() {
    auto& network = manager<NetworkManager>();
    Json body = network.GetDataForSync();
    body[NetworkConfig::sessionId] = network.sessionId();
    const auto onReply = [body](const Json& response, const ServerErrors& errors) {
        SyncRequestHandler(body, response, errors);
    };
    network.PostRequest(RequestURLS::SYNC_LOCAL_DATA, body, {&network, onReply}, true);
}

void SyncManager::SyncRequestHandler(const Json& sent, const Json& response, const ServerErrors& errors) {
    behind = !errors.empty();
    if (!behind)
        manager<NetworkManager>().ConfirmSync(sent, response);
    const ServerResponseCallBack callback = std::move(syncCallbacks.front());
    syncCallbacks.pop_front();
    if (!syncCallbacks.empty())
        upload();
    callback(response, errors);
}
