#pragma once

#include "platform/core/Json.h"

namespace Match3Core::Progress {

struct MapEpisodeData {
    /// Throws when a required key is missing or malformed.
    static MapEpisodeData fromObject(const Json& data);

    void updateFromObject(const MapEpisodeData& episode);
    bool conteinLevel(int levelId) const { return startLevelIndex <= levelId && levelId <= finishLevelIndex; }

    int id = 0;
    int startLevelIndex = -1;
    int finishLevelIndex = -1;
    bool unlocked = false;
    /// The server has opened it, and the player has not seen that yet.
    bool justOpened = false;
    /// Milliseconds until the server opens it; not positive when no countdown runs.
    int unlockTimeout = 0;
    /// The pack that opens it for gold.
    std::string packId = {};
};

} // namespace Match3Core::Progress

using Match3Core::Progress::MapEpisodeData;
