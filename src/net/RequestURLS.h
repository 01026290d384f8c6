/*
 * Names the server's request paths, which ServerRequester appends to a base address that ends in a
 * slash, so none of them starts with one. In the debug mode the slashes are removed to name a
 * prepared reply: "app/progress" is read from "appprogress.json".
 */
#pragma once

/// The request paths of the game server.
namespace RequestURLS {
constexpr const char* CLIENT_AUTH = "mobile/start";
constexpr const char* CLIENT_INIT = "app/initial";
// The debug mode compares a path with this one and reads a level's file from "Levels/" instead.
constexpr const char* START_GAME = "app/start_game";
constexpr const char* LEVEL_DATA_SHORT = "app/levels_data_short";
constexpr const char* END_GAME = "app/end_game";
constexpr const char* GAME_PROGRESS = "app/progress";
// A second name for the same path, defined through the first so that the two cannot drift apart.
constexpr const char* PROGRESS = GAME_PROGRESS;
constexpr const char* GET_USER_DATA = "app/get_user_data";
constexpr const char* BUY = "app/buy";
constexpr const char* USE_BOOSTER = "app/use_booster";
constexpr const char* LEVEL_LOSE = "app/level_lose";
constexpr const char* SOCIAL_AUTH = "app/mobile/auth/social";
constexpr const char* SOCIAL_LOGOUT = "app/mobile/auth/social-logout";
constexpr const char* BOOSTER_CANCEL = "app/un_use_booster";
constexpr const char* GET_LEVELS_DATA = "app/levels_all";
constexpr const char* GET_LEVELS_VERSIONS = "app/levels_all_version";
constexpr const char* SYNC_LOCAL_DATA = "mobile/sync-offline";
constexpr const char* APP_STAT = "app/stat";
constexpr const char* COMPLETE_QUET_TASK = "app/complete_quest_task";
constexpr const char* QUEST_COMPLETED = "app/complete_quest";
constexpr const char* DeepLink = "app/fb/stat_install_mobile";
constexpr const char* APP_STAT_OFFLINE = "app/stat-offline";
constexpr const char* REWARD_VIDEO_AD = "app/reward_video_ad";
} // namespace RequestURLS
