/*
 * Keeps one stored flag for each kind of comics and episode. The markers write 1, while the
 * queries test that the key exists; key("Final", 3) gives "FinalComicsForEpisode3Showed".
 */
#include "meta/comics/ComicsShown.h"

#include "platform/io/SettingsStore.h"

#include <fmt/core.h>

namespace ComicsShown {
namespace {

std::string key(const char* kind, int episodeId) {
    return fmt::format("{}ComicsForEpisode{}Showed", kind, episodeId);
}

} // namespace

bool intro(int episodeId) {
    return settingsStore().has(key("Intro", episodeId));
}

bool final(int episodeId) {
    return settingsStore().has(key("Final", episodeId));
}

void markIntro(int episodeId) {
    settingsStore().setInt(key("Intro", episodeId), 1);
}

void markFinal(int episodeId) {
    settingsStore().setInt(key("Final", episodeId), 1);
}

} // namespace ComicsShown
