#pragma once

#include "net/ServerError.h"
#include "net/offline/VirtualServer.h"

namespace Match3Core::Virtual::Server {

/// Makes the offline server answer as the game server does: a reply, its dispatch, then the caller's callback.
class VirtualServerRequester {
public:
    /// The error list is always empty.
    void GetRequest(const std::string& path, Json parameters, ServerResponseCallBack callback);

    DataManagers::VirtualDataManager& data() { return virtualServer.data(); }

private:
    VirtualServer virtualServer;
};

} // namespace Match3Core::Virtual::Server
