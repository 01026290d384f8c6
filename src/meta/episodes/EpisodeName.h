/*
 * Builds an episode's display name and its numbered title from localized strings, for ids that
 * count from 0.
 */
#pragma once

#include "services/lang/LangManager.h"

inline std::string localizedEpisodeName(int episodeId) {
    return localized("episodeName" + std::to_string(episodeId));
}

/// Such as "Episode 1" for the id 0.
inline std::string localizedEpisodeTitle(int episodeId) {
    return localized("episodeLabel") + " " + std::to_string(episodeId + 1);
}
