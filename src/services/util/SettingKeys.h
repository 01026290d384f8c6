#pragma once

/// The keys of the settings store that one part of the game writes and another reads.
namespace SettingKeys {

/// Set by the first match of an installation.
constexpr const char* FIRST_MATCH = "first_match_event";
/// 1 while the rate-us prompt may come; the offline server allows it again every three days.
constexpr const char* CAN_SHOW_RATE_US = "CanShowRateUsMenu";

} // namespace SettingKeys
