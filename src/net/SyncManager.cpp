#include "net/SyncManager.h"

#include "net/NetworkManager.h"
#include "platform/core/StaticReset.h"
#include "shell/Managers.h"

#include <deque>

namespace {

/// Of the upload that is under way, and of those behind it. Two at once would send the same differences twice.
std::deque<ServerResponseCallBack> syncCallbacks;
bool uploadFailed = false;

const StaticReset reset([] {
    syncCallbacks.clear();
    uploadFailed = false;
    SyncManager::updateAfterSync = false;
});

} // namespace

void SyncManager::SendSyncRequest(ServerResponseCallBack callback) {
    syncCallbacks.push_back(std::move(callback));
    if (syncCallbacks.size() == 1) {
        upload();
    }
}

bool SyncManager::lastUploadFailed() {
    return uploadFailed;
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
    uploadFailed = !errors.empty();
    if (!uploadFailed) {
        manager<NetworkManager>().ConfirmSync(sent, response);
    }
    const ServerResponseCallBack callback = std::move(syncCallbacks.front());
    syncCallbacks.pop_front();
    if (!syncCallbacks.empty()) {
        upload();
    }
    callback(response, errors);
}
