#pragma once

#include "platform/scene/SceneObject.h"

namespace Korvane::AssetsBundle {

/// Gets the error text, which is empty on success.
using AssetsLoaded = Callback<const std::string&>;
/// Gets the progress, from 0 to 1.
using AssetsLoadingIndicator = Callback<float>;

/// The asset-bundle step of loading. All graphics are built into the game, so it downloads nothing: it keeps the
/// cache's version in step, works out the bundle's address and reports success.
class CachingLoadAssets final : public Component {
public:
    /// Made on first use; it survives scene loads.
    static CachingLoadAssets& instance();

    /// `complete` comes on a later frame. One load runs at a time.
    void StartLoading(const std::string& assetName, AssetsLoaded complete, AssetsLoadingIndicator process = {});
    static void CleanCache();

    /// Of the latest load.
    static inline std::string bundleUrl;

    std::string assetsAppendUrl = "/bundles/";
    std::string AssetsVersion = "1";
    std::string SdAssetName = "board_sd";
    std::string HdAssetName = "board_hd";
    std::string backgroundAssetsName = "backgrounds";
    std::string charactersAssetsName = "characters";
    /// A change clears the cache.
    int version = 1;

private:
    Routine DownloadAndCache(std::string assetName);

    AssetsLoaded loadingComplete;
    AssetsLoadingIndicator loadingProcess;
};

} // namespace Korvane::AssetsBundle

using Korvane::AssetsBundle::CachingLoadAssets;
