/*
 * Reads a bundle in a routine on the caller's host and hands back either its content or an error
 * text.
 */
#include "shell/navigation/AssetsLoader.h"

#include "platform/core/Log.h"
#include "platform/io/Resources.h"

namespace {

// Parameters are taken by value, because a reference could dangle once the routine is suspended.
Routine load(std::string bundleName, AssetsLoader::Complete complete) {
    Log::info("filepath: {}", (Resources::folder() / bundleName).string());
    co_await nextFrame();
    const std::optional<std::string> bundle = Resources::text(bundleName);
    std::string error;
    if (!bundle) {
        error = "cannot read " + bundleName;
        Log::error("WWW ERROR: {}", error);
    }
    complete(bundle, error);
}

} // namespace

void AssetsLoader::StartLoading(const std::string& bundleName, Complete complete, Component& host) {
    host.startRoutine(load(bundleName, std::move(complete)));
}
