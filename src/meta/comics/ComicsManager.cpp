/*
 * Keeps the parsed script and searches it on each LoadComics call, while the template paths are
 * copied into a map at loading.
 */
#include "meta/comics/ComicsManager.h"

#include "platform/core/Log.h"
#include "services/util/Utils.h"

namespace Match3Core::Menu::Comics {

void ComicsManager::initComicsProperties(const std::string& json) {
    assetsScheme = parseJson(json).value_or(Json());
    if (!assetsScheme.is_object())
        Log::warning("the comics script is not a JSON object");
    charsUrls.clear();
    for (const auto& item : member(assetsScheme, "charsAssetURL").items())
        charsUrls[item.key()] = Utils::Text(item.value());
}

std::optional<ComicsData> ComicsManager::LoadComics(int episodeId, const std::string& comicsType) const {
    std::optional<ComicsData> comics;
    // The search goes on past a match, so a later entry for the episode replaces it. The
    // assignment follows a completed read, so an entry that throws leaves the earlier result.
    for (const Json& entry : member(assetsScheme, comicsType)) {
        Utils::TryRead("a comics entry", [&] {
            if (Utils::Int(entry.at("episodeId")) == episodeId)
                comics = ComicsData::fromObject(entry);
        });
    }
    return comics;
}

} // namespace Match3Core::Menu::Comics
