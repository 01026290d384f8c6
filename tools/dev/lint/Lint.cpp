/*
 * Gathers the data that the checks read into one Content value, and builds the name under which
 * complaints about a level appear.
 */
#include "dev/lint/Lint.h"

#include "builtin/ServerContent.h"
#include "meta/comics/ComicsManager.h"
#include "platform/io/Resources.h"
#include "services/lang/LangManager.h"

namespace Lint {

Content Content::shipped() {
    Content content;
    content.levels = ServerContent::levels();
    // Checks find only the files listed here in `server`, so a check that needs another one needs
    // its name added.
    for (const char* name : {"boosters", "config", "mapEpisodes", "offers", "postingData", "progress", "purchases",
                             "quests", "tutorials", "userData", "videoAds"})
        content.server[name] = ServerContent::initial(name);
    content.comics = Resources::json(ComicsManager::SCRIPT);
    for (const std::string_view language : Match3Core::Localization::Languages::ALL)
        content.texts[std::string(language)] =
            member(Resources::json(fmt::format("content/lang/{}.json", language)), "strings");
    content.sources = readSources(MATCH3_SOURCE_DIR);
    return content;
}

Subject levelSubject(Complaints& complaints, const Json& level) {
    // Ids count from 0, so id 0 becomes "level 1". A description without an id makes at() throw.
    return {complaints, fmt::format("level {}", level.at("lid").get<int>() + 1)};
}

} // namespace Lint
