#pragma once

#include "meta/comics/ComicsData.h"
#include "platform/core/Object.h"

#include <map>

namespace Match3Core::Menu::Comics {

/// Holds the story's script.
class ComicsManager final : public Object {
public:
    /// The resource that holds the game's own script.
    static constexpr const char* SCRIPT = "content/comics.json";

    void initComicsProperties(const std::string& json);
    /// The last sound entry for that episode in the list `comicsType`, if there is one.
    std::optional<ComicsData> LoadComics(int episodeId, const std::string& comicsType) const;

    /// From a character's id, in decimal, to the path of its template.
    std::map<std::string, std::string> charsUrls;

private:
    Json assetsScheme;
};

} // namespace Match3Core::Menu::Comics

using Match3Core::Menu::Comics::ComicsManager;
