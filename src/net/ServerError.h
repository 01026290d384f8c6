#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Json.h"

#include <vector>

struct HttpResponse;

namespace Match3Core::Network {

namespace ServerErrorCodes {
constexpr int SOCKET_CLOSED = -5;
constexpr int CONNECTION_LOST = -4;
constexpr int CRITICAL_ERROR = -3;
constexpr int TECHNICAL_WORKS = -2;
constexpr int AUTH_ERROR = -1;
constexpr int TRANSFER_FAILED = 0;
constexpr int INVALID_REQUEST = 1;
constexpr int LOW_BALANCE = 2;
constexpr int NO_BOOSTER = 3;
constexpr int NO_FRIEND = 10;
constexpr int TOO_MANY_REQUESTS = 13;
constexpr int NO_GIFT = 18;
constexpr int SYNC_STATUS = 42;
constexpr int CURRENT_LEVEL_LOWER_THAT_REQUEST = 800;
} // namespace ServerErrorCodes

/// One error of a reply. The default one is a failed transfer.
struct ServerError {
    ServerError() = default;
    /// From one element of a reply's "errors".
    explicit ServerError(const Json& error);
    /// From the status line of a failed transfer.
    explicit ServerError(const HttpResponse& www);

    /// The text for the player.
    std::string ToString() const;

    int code = ServerErrorCodes::TRANSFER_FAILED;
    std::optional<std::string> id;
    std::optional<std::string> message;
};

using ServerErrors = std::vector<ServerError>;

/// The callback of every request. The reply is always an object.
using ServerResponseCallBack = Callback<const Json&, const ServerErrors&>;

} // namespace Match3Core::Network

namespace ServerErrorCodes = Match3Core::Network::ServerErrorCodes;
using Match3Core::Network::ServerError;
using Match3Core::Network::ServerErrors;
using Match3Core::Network::ServerResponseCallBack;
