#pragma once

#include <array>

/// The kinds of data that the offline server keeps. A kind's name is also its reply key and its file's name.
namespace DataType {
constexpr const char* AUTH_DATA = "authData";
constexpr const char* USER_DATA = "userData";
constexpr const char* EPISODES_DATA = "mapEpisodes";
constexpr const char* BOOSTERS_DATA = "boosters";
constexpr const char* QUESTS_DATA = "quests";
constexpr const char* PROGRESS_DATA = "progress";
constexpr const char* LEVELS_DATA = "levels";
constexpr const char* LEVELS_DATA_SHORT = "levelsDataShort";
constexpr const char* TUTORIALS_DATA = "tutorials";
constexpr const char* PURCHASES_DATA = "purchases";
constexpr const char* CONFIG_DATA = "config";
constexpr const char* SOCIAL_DATA = "socialData";
constexpr const char* FRIENDS_DATA = "friends";
constexpr const char* STATISTICS_DATA = "statistics";

/// In the order in which the files are read.
inline constexpr std::array ALL = {AUTH_DATA,     USER_DATA,   EPISODES_DATA,     BOOSTERS_DATA,  QUESTS_DATA,
                                   PROGRESS_DATA, LEVELS_DATA, LEVELS_DATA_SHORT, TUTORIALS_DATA, PURCHASES_DATA,
                                   CONFIG_DATA,   SOCIAL_DATA, FRIENDS_DATA,      STATISTICS_DATA};

/// The player's own data: what play changes and the upload carries.
inline constexpr std::array UPLOADED = {TUTORIALS_DATA, EPISODES_DATA, BOOSTERS_DATA,
                                        USER_DATA,      QUESTS_DATA,   PROGRESS_DATA};

/// A key of initial data that is no kind: the kinds whose list brings only the records that the player's files lack,
/// for start-up to complete from them. A server that sends whole lists leaves it out.
constexpr const char* ONLY_LOST = "onlyLost";
} // namespace DataType
