#pragma once

/// The kinds of removal, which key the score table. A combination made as `UNDEFINED` derives its kind from its
/// pieces, and scores nothing if it stays so.
namespace CombinationTypes {
inline constexpr int UNDEFINED = -1;
inline constexpr int SINGLE = 0;
inline constexpr int TRIPLE = 1;
inline constexpr int QUAD = 2;
inline constexpr int QUINT = 3;
inline constexpr int HEX = 4;
inline constexpr int SEPT = 5;
inline constexpr int FOILED_SECONDARY = 6;
inline constexpr int SUPER_FOILED = 7;
inline constexpr int FOILED_ACTIVATOR = 8;
inline constexpr int IMMOVABLE_BLOCKER_REMOVED = 9;
inline constexpr int TOKEN_BLOCKER_REMOVED = 10;
inline constexpr int CLEAR_SINGLE_REMOVED = 11;
inline constexpr int CLEAR_DOUBLE_REMOVED = 12;
inline constexpr int DROP_DOWN_REMOVED = 13;
inline constexpr int CLEAR_REMOVED_IN_COMBINATION = 14;
inline constexpr int TIME_BOMB = 15;
inline constexpr int GROWING_IMMOVABLE_BLOCKER_REMOVED = 16;
inline constexpr int MULTI_IMMOVABLE_BLOCKER_REMOVED = 17;
inline constexpr int LOLLYPOP = 18;
inline constexpr int ORDER_ITEM = 19;
inline constexpr int NONE = 20;
inline constexpr int FOILED_PRIMARY = 21;
inline constexpr int REMOVED_BY_MERGE = 22;
inline constexpr int CANDY_REMOVED_BY_CAKE_BOMB = 23;
inline constexpr int BLOCKER_REMOVED_BY_CAKE_BOMB = 24;
inline constexpr int REMOVED_BY_FOILED = 25;
} // namespace CombinationTypes
