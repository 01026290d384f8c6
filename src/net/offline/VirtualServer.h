#pragma once

#include "platform/core/Json.h"

#include <deque>
#include <functional>

namespace Match3Core::Virtual::Server {

namespace DataManagers {
class VirtualDataManager;
}

struct RequestQueueItem {
    using RequestProcessed = std::function<void(const Json& answer)>;

    std::string requestType;
    Json requestParams;
    RequestProcessed onRequestProcessed;
};

/// The offline server: it answers the game's requests from the saved files, one at a time.
class VirtualServer {
public:
    /// Loads the saved files.
    VirtualServer();
    ~VirtualServer();

    /// Answers at once; a request made while an answer is being handed out waits for that to end.
    void processRequest(RequestQueueItem request);

    DataManagers::VirtualDataManager& data() { return *virtualDataManager; }

    static void DeleteAllDatas();

private:
    std::unique_ptr<DataManagers::VirtualDataManager> virtualDataManager;
    std::deque<RequestQueueItem> processQueue;
    bool inProcess = false;
};

} // namespace Match3Core::Virtual::Server

using Match3Core::Virtual::Server::VirtualServer;
