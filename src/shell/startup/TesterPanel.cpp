/*
 * Handles the testers' panel on the start screen: taps on the logo switch the stored tester flag,
 * and the panel's visibility follows that flag. The other handlers pick the server for the next
 * launch, restart start-up or delete stored data.
 */
#include "shell/startup/TesterPanel.h"

#include "net/NetworkManager.h"
#include "net/offline/VirtualServer.h"
#include "platform/io/Device.h"
#include "platform/io/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/assets/CachingLoadAssets.h"
#include "shell/navigation/GameSceneManager.h"
#include "shell/startup/Main.h"

namespace {

constexpr int TAPS_TO_SWITCH = 15;

std::string userLabel() {
    return "user ID: " + NetworkManager::uid().value_or("");
}

} // namespace

void TesterPanel::LogoClick() {
    // Taps add up with no time limit. The fifteenth resets the count, so the next switch takes
    // another fifteen; every other tap just brings the panel in line with the flag.
    if (++logoClickTimer >= TAPS_TO_SWITCH) {
        logoClickTimer = 0;
        NetworkManager::setIsTester(!NetworkManager::isTester());
    }
    panel->setActive(NetworkManager::isTester());
    if (NetworkManager::isTester()) {
        UID->text = userLabel() + "       version: " + App::version() + " ";
        // Read from the stored choice, so the toggle opens in the state that Main will use.
        testServerToggle->setOn(Main::testServer());
    }
}

void TesterPanel::ShowBuild() {
    UID->text = userLabel() + "       buld: " + App::version();
}

void TesterPanel::TestServerToggleValueChanged(bool on) {
    if (on)
        SetTestServer();
    else
        SetProductionServer();
}

void TesterPanel::SetTestServer() {
    Main::setTestServer(true);
}

void TesterPanel::SetProductionServer() {
    Main::setTestServer(false);
}

void TesterPanel::RetryHandler() {
    GameSceneManager::LoadPreloader();
}

void TesterPanel::CleanCache() {
    CachingLoadAssets::CleanCache();
}

void TesterPanel::CleanLocalDatas() {
    VirtualServer::DeleteAllDatas();
}

void TesterPanel::CleanSettings() {
    settingsStore().clear();
}

void TesterPanel::ClearDataAction() {
    CleanLocalDatas();
    CleanSettings();
    App::quit();
}
