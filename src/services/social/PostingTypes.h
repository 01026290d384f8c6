#pragma once

#include <map>
#include <string>

namespace PostingTypes {
constexpr const char* FRIEND_SCORE_BEATEN = "friendScoreBeaten";
constexpr const char* FRIEND_PASSED = "friendPassed";
constexpr const char* LEVEL_BEATEN = "levelBeaten";
constexpr const char* WHEEL_PRIZE = "wheelPrize";
constexpr const char* EPISODE_CHAMPION = "episodeChampion";
constexpr const char* EPISODE_BEATEN = "episodeBeaten";
constexpr const char* FRIEND_DETHRONED = "friendDethroned";
constexpr const char* VIR_QUEST_POST = "virQuestPost";
} // namespace PostingTypes

/// What a post of each type is made of.
struct PostingTypesInfo {
    using Table = std::map<std::string, std::string>;

    static const Table imageFiles;
    // Text ids. A name may hold "%text%", which the sharing menu replaces.
    static const Table names;
    static const Table captions;
    static const Table descriptions;
    static const Table linkNames;
};
