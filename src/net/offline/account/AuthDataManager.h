#pragma once

#include "net/offline/DataManager.h"

namespace Match3Core::Virtual::Server::DataManagers::Auth {

/// The game server's last login reply.
struct AuthData final : ManagerData {
    AuthData() = default;
    AuthData(std::string userId, std::string session, bool tester, std::string server, std::string staticFiles,
             int protocolVersion)
        : uid(std::move(userId)), sessionId(std::move(session)), t(tester), serverUrl(std::move(server)),
          staticUrl(std::move(staticFiles)), version(protocolVersion) {}

    /// Only the session id is required, as at start-up.
    static AuthData fromObject(const Json& obj);
    Json getObjectData() const override;

    std::string uid;
    std::string sessionId;
    /// The tester flag.
    bool t = false;
    std::string serverUrl;
    std::string staticUrl;
    int version = 0;
};

/// Lets the game log in without a connection.
class AuthDataManager final : public DataManager {
public:
    AuthDataManager() : DataManager(DataType::AUTH_DATA) {}

    DataCollector processRequest(const std::string& requestType, const Json& requestParams) override;
    bool UpdateData(const Json& data) override;
    Json getSavingData() override { return authData.value_or(AuthData()).getObjectData(); }
    void clearData() override { authData.reset(); }
    bool hasData() const override { return authData.has_value(); }

private:
    std::optional<AuthData> authData;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Auth
