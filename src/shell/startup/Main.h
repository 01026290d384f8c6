#pragma once

#include "net/ServerError.h"
#include "platform/scene/SceneObject.h"

namespace Match3Core::Network {
class LoadingIndicator;
class NetworkManager;
} // namespace Match3Core::Network
class StartScreen;

/// Start-up, which runs each time the scene "Preloader" is loaded: login, texts, the upload of offline play, the
/// initial data and the levels. Each step goes on in a callback; the last shows the play buttons.
class Main final : public Component {
public:
    explicit Main(std::string serverUrl) : ServerRequesterURL(std::move(serverUrl)) {}

    /// Whether the next launch talks to the test server.
    static bool testServer();
    static void setTestServer(bool on);

    void awake() override;
    void update() override;

    Ref<Match3Core::Network::LoadingIndicator> loadingIndicator;
    /// Of the bar, in its lengths per second.
    float loadingSpeed = 1.5f;
    Ref<StartScreen> startScreen;

private:
    // Up to the initial data: Main.cpp
    void LoadMain();
    void SetupNetworkManager();
    void ClientAuthorization();
    void ClientAuthorizationResult(const Json& reply, const ServerErrors& errors);
    void OfflineAuthorizationResult(const Json& reply, const ServerErrors& errors);
    void AuthorizationResult(const Json& auth);
    void LoadMainAssets();
    void LoadBackgrounds();
    void AssetLoadingIndicator(float val);
    void LoadLocalizationFile();
    void LocalizationLoadingResult();
    void InitFacebookComplete();
    void PreSetupPlayButtons();

    // The initial data and the levels: MainInitialData.cpp
    void ClientInit(bool virtualServer);
    void ClientInitResult(bool virtualServer, const Json& reply, const ServerErrors& errors);
    void ClientInitFailed(bool virtualServer, const ServerError& error);
    void InitResult(const Json& reply);
    void LoadLevels(bool forceLoad);
    void LevelsVersionsResult(const Json& reply, const ServerErrors& errors);
    void LevelsLoadingResult(const Json& reply, const ServerErrors& errors);
    void FinishLoading();

    std::string ServerRequesterURL;
    Ref<Match3Core::Network::NetworkManager> networkManager;

    /// The bar is still moving.
    bool loading = true;
    float currentProgress = 0;
    float animatedProgress = 0;
    bool assetsLoaded = false;
    float assetsLoadTimer = 0;
    // Where on the bar the running asset step begins, and how much of the bar is its own.
    float assetLoadIndicatorStartValue = 0;
    float assetLoadIndicatorMult = 0;
    /// The caption for slow asset steps, in the language that the game starts with.
    std::string s;
};
