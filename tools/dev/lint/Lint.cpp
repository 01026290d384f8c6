#include "dev/lint/Lint.h"

#include "builtin/ServerContent.h"

namespace Lint {

Content Content::shipped() {
    Content content;
    content.levels = ServerContent::levels();
    for (const char* name : {"boosters", "config", "mapEpisodes", "offers", "postingData", "progress", "purchases",
                             "quests", "tutorials", "userData", "videoAds"})
        content.server[name] = ServerContent::initial(name);
    return content;
}

Subject levelSubject(Complaints& complaints, const Json& level) {
    return {complaints, fmt::format("level {}", level.at("lid").get<int>() + 1)};
}

} // namespace Lint
