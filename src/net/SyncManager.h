#pragma once

#include "net/ServerError.h"

/// Uploads what the player has done against the offline server to the game server.
class SyncManager {
public:
    /// `callback` comes whatever the result, after the offline server has taken the reply. An upload that is asked
    /// for while another is under way waits for it.
    static void SendSyncRequest(ServerResponseCallBack callback);

    /// The step before any request for the initial data, which would erase what the server has not been told. It
    /// goes on at once when there is nothing to upload.
    static void uploadBeforeReload(OnComplete then);

    /// While true, the game server's copy of the player is out of date and is not taken from its replies.
    static bool serverIsBehind();

    /// The next episodes and progress replace the client's copies instead of merging into them. The request client
    /// clears it when a social notification or a reload of the initial data fails.
    static inline bool updateAfterSync = false;

private:
    static void upload();
    static void SyncRequestHandler(const Json& sent, const Json& response, const ServerErrors& errors);
};
