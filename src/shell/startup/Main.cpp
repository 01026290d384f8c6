/*
 * Runs start-up as a chain of callbacks: the menus and effects, the network manager,
 * authorization, two loads of assets, the localization file and Facebook, and at last the play
 * buttons. Each finished request starts the next step, so the chain goes no further when
 * authorization ends in an error. Meanwhile update draws the bar, moving it gradually towards
 * currentProgress, which the steps set.
 */
#include "shell/startup/Main.h"

#include "net/DebugText.h"
#include "net/ErrorManager.h"
#include "net/NetworkManager.h"
#include "net/Redaction.h"
#include "net/Register.h"
#include "net/RequestURLS.h"
#include "net/ServerRequester.h"
#include "net/SyncManager.h"
#include "net/offline/DataType.h"
#include "net/offline/SaveManager.h"
#include "pieces/effects/EffectManager.h"
#include "platform/core/Log.h"
#include "platform/io/Device.h"
#include "platform/io/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "services/analytics/StatisticEventsTypes.h"
#include "services/analytics/StatisticManager.h"
#include "services/assets/CachingLoadAssets.h"
#include "services/lang/LangManager.h"
#include "services/review/ReviewManager.h"
#include "services/social/FacebookManager.h"
#include "services/util/AndroidIdentifierManager.h"
#include "services/util/GameSettings.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/screen/AspectRatioUtil.h"
#include "shell/screen/WindowFit.h"
#include "shell/startup/LoadingIndicator.h"
#include "shell/startup/StartScreen.h"
#include "shell/views/MenuCanvas.h"

namespace {

constexpr const char* TEST_SERVER_KEY = "testServer";
constexpr float BOARD_ASSETS_SHARE = 0.8f;
/// After this long in the asset steps the bar says what it is waiting for.
constexpr float SLOW_ASSETS_TIME = 1;

// A reply can come without errors and still hold no session, so the session id decides.
bool isLogin(const Json& auth) {
    return !Utils::Text(member(auth, "sessionId")).empty();
}

/// The test server's value of a setting while that server is chosen and has one, else `production`.
std::string forChosenServer(std::string_view testKey, const std::string& production) {
    const std::string test = gameSetting(testKey);
    return Main::testServer() && !test.empty() ? test : production;
}

// Needs the MenuManager that awake registers, and a Canvas on its object.
void fitMenuCanvas() {
    WindowFit::scaleMenuCanvas(*manager<MenuManager>().object().get<Canvas>());
}

} // namespace

// Anything but a stored 1 means the production server.
bool Main::testServer() {
    return settingsStore().getInt(TEST_SERVER_KEY) == 1;
}

void Main::setTestServer(bool on) {
    settingsStore().setInt(TEST_SERVER_KEY, on ? 1 : 0);
}

void Main::awake() {
    // Kept off while the loading bar is up; PreSetupPlayButtons turns it on again.
    ServerRequester::showLoader = false;
    s = localized("resourcesLoading");
    StatisticManager::SendMessageOnce(StatisticEventsTypes::firstEnter, "first_enter_event");
    // Menus and effects that are already registered are kept, so running start-up again does not
    // make a second set.
    if (!findManager<MenuManager>())
        Managers::instance().SetManager(ManagerType::MENU_MANAGER, makeMenuCanvas());
    if (!findManager<EffectManager>())
        Managers::instance().SetManager(ManagerType::EFFECTS_MANAGER, EffectManager::create());
    ReviewManager::instance().Reset();
    LoadMain();
}

void Main::update() {
    if (!loading)
        return;
    // At zero no progress has been reported yet, and the bar stays where it is.
    if (currentProgress > 0) {
        const float step = loadingSpeed * Time::deltaTime;
        // Moves by at most one step in either direction. With the bar at 0.5 and a step of 0.05, a
        // target of 0.8 gives 0.55, a target of 0.2 gives 0.45, and a target of 0.52 is met
        // exactly.
        animatedProgress = std::clamp(currentProgress, animatedProgress - step, animatedProgress + step);
    }
    // The timer stops once the assets are there. LoadMainAssets sets it back to zero, so that the
    // wait for authorization is not counted against the assets.
    if (!assetsLoaded && (assetsLoadTimer += Time::deltaTime) > SLOW_ASSETS_TIME)
        loadingIndicator->loadingViewText = s;
    loadingIndicator->IndicatorChange(animatedProgress);
    // The exact comparison can succeed because the clamp above returns the target itself once it
    // is within a step. After that the bar is no longer redrawn from here, whatever later steps
    // put in currentProgress.
    loading = !assetsLoaded || animatedProgress != 1;
}

void Main::LoadMain() {
    writeDebugText("Main.LoadMain()");
    StatisticManager::SendMessageOnce(StatisticEventsTypes::startLoad, "start_load_event");
    loadingIndicator->loadingViewText = localized("loading");
    loadingIndicator->IndicatorChange(0);
    fitMenuCanvas();
    // Has to come before ClientAuthorization, which reads the manager's configuration and sends
    // its request through it.
    SetupNetworkManager();
    ClientAuthorization();
}

// An existing manager is reused as it stands; Setup and the check for initial data are applied
// only to a new one.
void Main::SetupNetworkManager() {
    writeDebugText("Main.SetupNetworkManager()");
    networkManager = findManager<NetworkManager>();
    if (networkManager)
        return;
    const bool android = device().isAndroid();
    networkManager = SceneObject::create("NetworkManager").add<NetworkManager>();
    networkManager->Setup(std::to_string(android ? LangManager::SID_MOBI_DROID : LangManager::SID_MOBI_IOS),
                          gameSetting(android ? "AndroidAppId" : "iOSAppId"),
                          forChosenServer("testServerUrl", ServerRequesterURL));
    networkManager->isUsableInitialData = InitialData::isUsable;
    Managers::instance().SetManager(ManagerType::NETWORK_MANAGER, *networkManager);
}

void Main::ClientAuthorization() {
    writeDebugText("Main.ClientAuthorization()");
    NetworkManager::Config& config = networkManager->config();
    Json parameters = {{"mobId", config[NetworkConfig::mobId]},
                       {"sid", config[NetworkConfig::sid]},
                       {"android_id", AndroidIdentifierManager::GetAndroidID()},
                       {"google_aid", AndroidIdentifierManager::GetGoogleAID()}};
    // Sent only when a uid is already known; AuthorizationResult stores the one that the server
    // returns.
    if (const auto uid = NetworkManager::uid())
        parameters["uid"] = *uid;
    networkManager->GetRequest(RequestURLS::CLIENT_AUTH, config[NetworkConfig::appId], std::move(parameters),
                               {this, &Main::ClientAuthorizationResult}, false, false);
}

// There are three ways on. A login continues at once, after being handed to the virtual server if
// that is in use. Otherwise saved authorization data, if the virtual server is in use and has
// some, is requested in its place. Failing both, the error is shown, or a blank one when the reply
// had no errors but lacked a session id.
void Main::ClientAuthorizationResult(const Json& reply, const ServerErrors& errors) {
    writeDebugText(fmt::format("Main.ClientAuthorizationResult() errors.Count:{} useVirtualServer:{}", errors.size(),
                               Utils::Text(Register::useVirtualServer)));
    if (errors.empty() && isLogin(reply)) {
        if (Register::useVirtualServer)
            networkManager->UpdateVirtualServerData({{DataType::AUTH_DATA, reply}});
        AuthorizationResult(reply);
    } else if (Register::useVirtualServer && SaveManager::HasSavedData(DataType::AUTH_DATA)) {
        networkManager->GetRequest(RequestURLS::CLIENT_AUTH, Json::object(), {this, &Main::OfflineAuthorizationResult},
                                   false, true);
    } else {
        ErrorManager::ShowError(errors.empty() ? ServerError() : errors.front());
    }
}

// The login lies one level deeper here than in the direct reply, under AUTH_DATA.
void Main::OfflineAuthorizationResult(const Json& reply, const ServerErrors& /*errors*/) {
    if (const Json& auth = member(reply, DataType::AUTH_DATA); isLogin(auth))
        AuthorizationResult(auth);
    else
        ErrorManager::ShowError(ServerError());
}

void Main::AuthorizationResult(const Json& auth) {
    // The reply carries the session id, so it goes through redacted before it is written.
    writeDebugText("Main.AuthorizationResult() hash:" + redacted(auth));
    networkManager->config()[NetworkConfig::sessionId] = Utils::Text(member(auth, "sessionId"));
    NetworkManager::setUid(Utils::Text(member(auth, "uid")));

    // Three sources are tried in order: the server's answer, the static address from the settings,
    // and the address for requests. With the test server chosen but no "testStaticUrl" set, the
    // production "staticUrl" still comes before "testServerUrl".
    NetworkManager::staticUrl = Utils::Text(member(auth, "static"));
    if (NetworkManager::staticUrl.empty())
        NetworkManager::staticUrl = forChosenServer("testStaticUrl", gameSetting("staticUrl"));
    if (NetworkManager::staticUrl.empty())
        NetworkManager::staticUrl = forChosenServer("testServerUrl", ServerRequesterURL);
    startScreen->testerPanel->ShowBuild();
    // Only a JSON true counts as the server's mark. The flag is switched on here and not off, so a
    // login without the mark leaves it as it was.
    if (member(auth, "t") == true || testServer())
        NetworkManager::setIsTester(true);
    // Sets isPhone, which LoadMainAssets reads to choose between the two sets of assets, so it has
    // to come first.
    AspectRatioUtil::SetDefaultOrientationSetting();
    LoadMainAssets();
}

void Main::LoadMainAssets() {
    writeDebugText("Main.LoadMainAssets()");
    loadingIndicator->loadingViewText = localized("loading");
    // The start value and the factor are set before StartLoading, because its progress callback
    // computes with both.
    currentProgress = assetsLoadTimer = assetLoadIndicatorStartValue = 0;
    assetLoadIndicatorMult = BOARD_ASSETS_SHARE;
    auto& assets = CachingLoadAssets::instance();
    assets.StartLoading(AspectRatioUtil::isPhone ? assets.SdAssetName : assets.HdAssetName,
                        {this, &Main::LoadBackgrounds}, {this, &Main::AssetLoadingIndicator});
}

void Main::LoadBackgrounds() {
    assetLoadIndicatorStartValue = BOARD_ASSETS_SHARE;
    assetLoadIndicatorMult = 1 - BOARD_ASSETS_SHARE;
    auto& assets = CachingLoadAssets::instance();
    assets.StartLoading(assets.backgroundAssetsName, {this, &Main::LoadLocalizationFile},
                        {this, &Main::AssetLoadingIndicator});
}

// Maps the progress of one load onto its part of the bar. Half of the board assets gives 0 + 0.8 *
// 0.5 = 0.4, and half of the backgrounds gives 0.8 + 0.2 * 0.5 = 0.9.
void Main::AssetLoadingIndicator(float val) {
    currentProgress = assetLoadIndicatorStartValue + assetLoadIndicatorMult * val;
}

void Main::LoadLocalizationFile() {
    // Stops the slow-loading caption in update, which would otherwise overwrite the text set on
    // the next line.
    assetsLoaded = true;
    loadingIndicator->loadingViewText = localized("loading");
    networkManager->LoadLocalizationFile(LangManager::instance().lang(), {this, &Main::LocalizationLoadingResult});
}

void Main::LocalizationLoadingResult() {
    currentProgress = 0.2f;
    FacebookManager::instance().Init({this, &Main::InitFacebookComplete});
}

void Main::InitFacebookComplete() {
    FacebookManager::instance().SetFetchDeferredAppLinkData();
    currentProgress = 0.4f;
    // ClientInit is passed as the callback so that it follows the upload. PreSetupPlayButtons is
    // called without waiting for that callback.
    SyncManager::uploadBeforeReload({this, [this] { ClientInit(false); }});
    PreSetupPlayButtons();
}

void Main::PreSetupPlayButtons() {
    ServerRequester::showLoader = true;
    startScreen->PreSetupPlayButtons();
    // The answer of SendMessageOnce guards the second event, so "finish_load" is collected only
    // when the one-time message reports success.
    if (StatisticManager::SendMessageOnce(StatisticEventsTypes::finishLoad, "finish_load_event"))
        StatisticManager::CollectStatisticsEvent("finish_load");
    loadingIndicator->Hide();
}
