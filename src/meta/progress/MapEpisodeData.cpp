#include "meta/progress/MapEpisodeData.h"

#include "services/util/Utils.h"

namespace Match3Core::Progress {

MapEpisodeData MapEpisodeData::fromObject(const Json& data) {
    return {.id = Utils::Int(data.at("id")),
            .startLevelIndex = Utils::Int(member(data, "startLevelIndex")),
            .finishLevelIndex = Utils::Int(member(data, "finishLevelIndex")),
            .unlocked = data.at("unlocked").get<bool>(),
            .justOpened = data.value("justOpened", false),
            .unlockTimeout = Utils::Int(data.at("unlockTimeout")),
            .packId = Utils::Text(member(data, "packId"))};
}

void MapEpisodeData::updateFromObject(const MapEpisodeData& episode) {
    unlocked = episode.unlocked;
    justOpened = episode.justOpened;
    unlockTimeout = episode.unlockTimeout;
    if (!packId.empty())
        packId = episode.packId;
}

} // namespace Match3Core::Progress
