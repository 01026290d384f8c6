/*
 * Works out the address of an asset bundle and reports completion without fetching it.
 * StartLoading compares the cache version, stores the callbacks and starts a routine; the routine
 * waits for the cache, composes bundleUrl and calls back with an empty error text. The component
 * lives on a persistent scene object made by instance.
 */
#include "services/assets/CachingLoadAssets.h"

#include "net/NetworkManager.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/io/Device.h"
#include "platform/io/SettingsStore.h"

namespace Korvane::AssetsBundle {

namespace {

constexpr const char* VERSION_KEY = "cashingAssetsVersion";

const StaticReset reset([] { CachingLoadAssets::bundleUrl.clear(); });

} // namespace

CachingLoadAssets& CachingLoadAssets::instance() {
    static Ref<CachingLoadAssets> live;
    // Makes a new holder whenever the reference is empty, not just on the first call.
    if (!live) {
        SceneObject& holder = SceneObject::create("CachingLoadAssets");
        holder.makePersistent();
        live = holder.add<CachingLoadAssets>();
    }
    return *live;
}

void CachingLoadAssets::StartLoading(const std::string& assetName, AssetsLoaded complete,
                                     AssetsLoadingIndicator process) {
    bundleUrl = NetworkManager::staticUrl;
    SettingsStore& settings = settingsStore();
    // The current version is also the default, so a first run with nothing stored clears nothing.
    // With 1 stored and `version` at 2, the cache is cleared and 2 is stored.
    if (settings.getInt(VERSION_KEY, version) != version)
        CleanCache();
    settings.setInt(VERSION_KEY, version);
    // Replaces the callback of a load still under way, which is why one load must finish before
    // the next starts.
    loadingComplete = std::move(complete);
    loadingProcess = std::move(process);
    startRoutine(DownloadAndCache(assetName));
}

void CachingLoadAssets::CleanCache() {
    device().clearAssetCache();
}

// The name is taken by value because the routine outlives the call that started it.
Routine CachingLoadAssets::DownloadAndCache(std::string assetName) {
    co_await until([] { return device().isAssetCacheReady(); });
    const char* platformFolder = device().isAndroid() ? "a/" : "i/";
    // With the default fields, "board_sd" on Android gives the static address followed by
    // /bundles/a/1/board_sd?v=1.
    bundleUrl = fmt::format("{}{}{}{}/{}?v={}", NetworkManager::staticUrl, assetsAppendUrl, platformFolder,
                            AssetsVersion, assetName, version);
    Log::debug("DownloadAndCache: bundleUrl = {}", bundleUrl);
    // Empties the member before calling, so a callback that starts another load does not have its
    // new callback wiped afterwards.
    std::exchange(loadingComplete, {})("");
}

} // namespace Korvane::AssetsBundle
