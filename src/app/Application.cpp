/*
 * Wires one run together: registers the three scenes, installs the local kits and then loads the
 * preloader. An empty server address selects the in-process server for both the HTTP client and
 * the URL, so the two agree.
 */
#include "app/Application.h"

#include "app/LocalKits.h"
#include "builtin/BuiltInServer.h"
#include "level/views/LevelViews.h"
#include "meta/map/views/MapScene.h"
#include "platform/scene/Scenes.h"
#include "services/sound/SoundManager.h"
#include "shell/navigation/GameSceneManager.h"
#include "shell/views/PreloaderScene.h"

namespace {

Outside withHttp(const Outside& outside, HttpClient& client) {
    return {outside.clock, outside.files, client, outside.audio, outside.device, outside.font};
}

} // namespace

// engine_ is handed builtInServer_ while it is being built, so that member must stay declared
// before it.
Application::Application(const Outside& outside, const LaunchOptions& options)
    : builtInServer_(BuiltInServer()),
      engine_(options.server.empty() ? withHttp(outside, builtInServer_) : outside, options.seed, options.screenWidth) {
    const std::string serverUrl = options.server.empty() ? BuiltInServer::URL : options.server;
    // The lambda holds its own copy of the address, since the scene may be built after this
    // constructor has returned.
    Scenes::add(SceneName::PRELOADER, [serverUrl] { buildPreloaderScene(serverUrl); });
    Scenes::add(SceneName::MAP, buildMapScene);
    Scenes::add(SceneName::GAME, buildGameScene);

    installLocalKits();
    // It must hear the first scene load, to start that scene's music.
    SoundManager::instance();
    GameSceneManager::LoadPreloader();
}
