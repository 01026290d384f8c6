#pragma once

#include "net/INetworkManager.h"
#include "net/Register.h"
#include "net/RequestURLS.h"
#include "platform/scene/Component.h"

namespace Match3Core::Virtual::Server {
class VirtualServerRequester;
namespace DataManagers {
class VirtualDataManager;
namespace Statistics {
class StatisticsData;
}
} // namespace DataManagers
} // namespace Match3Core::Virtual::Server

namespace Match3Core::Network {

class ServerRequester;

/// The one way to the game server and to the offline server.
class NetworkManager final : public Component, public INetworkManager {
public:
    using StatisticsData = Virtual::Server::DataManagers::Statistics::StatisticsData;

    /// Whether the last reply of the game server succeeded.
    static inline bool connected = true;
    /// The base address of the server's static files.
    static inline std::string staticUrl;

    static bool isTester();
    static void setIsTester(bool tester);
    /// The player's user id, kept across runs.
    static std::optional<std::string> uid();
    static void setUid(const std::string& id);

    NetworkManager();
    ~NetworkManager() override;

    /// Once, before anything else. Loads the offline server's files.
    void Setup(const std::string& sid, const std::string& appId, const std::string& baseUrl);

    Config& config() override { return config_; }
    /// Empty before the login.
    std::string sessionId() const;

    // Requests

    void GetRequest(const std::string& path, const std::string& appendPath, Json parameters,
                    ServerResponseCallBack callback, bool inBackground, bool virtualServer) override;
    void GetRequest(const std::string& path, Json parameters, ServerResponseCallBack callback, bool inBackground,
                    bool virtualServer);
    /// To the game server, in the foreground.
    void GetRequest(const std::string& path, ServerResponseCallBack callback);
    void PostRequest(const std::string& path, const Json& parameters, ServerResponseCallBack callback,
                     bool inBackground) override;

    /// The path and the parameters of every GET request, as it sets off.
    Event<const std::string&, const Json&> onRequest;
    /// Initial data that fails this check is that request's error: it reaches no manager and no offline data.
    std::function<bool(const Json&)> isUsableInitialData;

    // The offline server's data

    /// Hands over the keys of `data` that name a data kind. Nothing is saved.
    void UpdateVirtualServerData(const Json& data);
    /// Calls back with the game server's initial data, in which the offline server has filled in the kinds of player
    /// data that it lacks, and the lists that it marks as bringing only the records that the player's files lack.
    void CompleteInitialData(const Json& reply, ServerResponseCallBack callback);
    void SaveAllDataManagers();
    /// Level id, in decimal, to the version that is stored.
    std::map<std::string, int> GetLevelsVersions();
    /// Drops a stored description that cannot be played.
    void ForgetLevel(int lid);
    Json GetDataForSync();
    /// The game server has accepted the upload `sent`, and answered `reply`.
    void ConfirmSync(const Json& sent, const Json& reply);

    // Statistics

    void CollectStatisticsEvent(const StatisticsData& data);
    void AddEndGameStatistics(const std::string& param, const Json& value);
    /// Adds the number in `amount` to a running sum of the end-of-game event.
    void AddEndGameStatisticsParamValue(const std::string& paramType, const std::string& amount);
    void CollectEndGameStatistics();
    /// Uploads the queued events, in the background.
    void SendStatisticsEvents();

    // Texts

    /// Installs the server's table, else the cached one, and calls `complete`. When the download fails and nothing is
    /// cached, it opens the error dialog instead.
    void LoadLocalizationFile(const std::string& lang, OnComplete complete);
    void SaveLocalization();

private:
    Virtual::Server::DataManagers::VirtualDataManager* offlineData();
    /// `reply` without the kinds of player data that the game server does not know the latest of.
    Json withoutStalePlayerData(Json reply);
    /// Wraps `callback` with what follows every reply of the game server to `path`.
    ServerResponseCallBack withDispatch(const std::string& path, ServerResponseCallBack callback, bool refreshOffline);
    void SendStatisticsEventsResult(std::size_t sentCount, const ServerErrors& errors);
    void LocalizationFileLoadingResult(const HttpResponse& www, const OnComplete& complete);

    Config config_;
    Ref<ServerRequester> serverRequester;
    std::unique_ptr<Virtual::Server::VirtualServerRequester> virtualServerRequester;
    std::string localizationFileName = "lang_ru";
    bool sendingStatistics = false;
};

} // namespace Match3Core::Network

using Match3Core::Network::NetworkManager;
