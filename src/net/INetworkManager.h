#pragma once

#include "net/ServerError.h"

#include <map>

namespace Match3Core::Network {

/// The keys of the connection settings.
namespace NetworkConfig {
constexpr const char* sid = "sid";
constexpr const char* mobId = "mobId";
constexpr const char* appId = "appId";
constexpr const char* sessionId = "sessionId";

// The client sets none of these.
constexpr const char* guestId = "guestId";
constexpr const char* api = "api";
constexpr const char* version = "version";
constexpr const char* dev = "dev";
constexpr const char* token = "token";
constexpr const char* staticResources = "staticResources";
constexpr const char* serverUrl = "serverUrl";
constexpr const char* socketUrl = "socketUrl";
constexpr const char* socketPorts = "socketPorts";
constexpr const char* payserverUrl = "payserverUrl";
} // namespace NetworkConfig

class INetworkManager {
public:
    using Config = std::map<std::string, std::string>;

    virtual ~INetworkManager() = default;

    virtual Config& config() = 0;

    /// `parameters` is an object, or null for none; a null value is left out. Values are escaped here. A repeated key
    /// ("ids[]", "boosters", "apply") has its values joined by "&key=". With `virtualServer` the offline server
    /// answers before this returns, or, inside an offline callback, right after that callback.
    virtual void GetRequest(const std::string& path, const std::string& appendPath, Json parameters,
                            ServerResponseCallBack callback, bool inBackground, bool virtualServer) = 0;

    /// Always to the game server. A query in `path` must be escaped by the caller.
    virtual void PostRequest(const std::string& path, const Json& parameters, ServerResponseCallBack callback,
                             bool inBackground) = 0;
};

} // namespace Match3Core::Network

namespace NetworkConfig = Match3Core::Network::NetworkConfig;
using Match3Core::Network::INetworkManager;
