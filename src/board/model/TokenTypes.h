/*
 * Numbers the kinds of piece independently of the token codes in PlayFieldCodes: a color bomb is
 * type 3 here but code 14 in a cell. Because stored data holds these values, an existing number
 * must not be changed or reused.
 */
#pragma once

#include <map>
#include <string_view>

/// The kinds of piece. Level descriptions and order goals store these numbers.
namespace TokenTypes {
// Equals the default tokenType of TokenParams and marks codes that have no type.
inline constexpr int NONE = -1;
inline constexpr int SIMPLE_CANDY = 0;
inline constexpr int STRIPED_CANDY = 1;
inline constexpr int FOILED_CANDY = 2;
inline constexpr int COLOR_BOMB = 3;
inline constexpr int EXTRA_TIME_CANDY = 5;
inline constexpr int TIME_BOMB = 6;
inline constexpr int IMMOVABLE_BLOCKER = 7;
inline constexpr int MOVABLE_BLOCKER = 8;
inline constexpr int CLEAR_TARGET = 9;
inline constexpr int DROP_DOWN_TARGET = 10;
inline constexpr int BLOCKER_REMOVER = 11;
inline constexpr int STRIPED_MAKER = 12;
inline constexpr int GROWING_IMMOVABLE_BLOCKER = 13;
inline constexpr int MULTI_IMMOVABLE_BLOCKER = 14;
inline constexpr int LUCKY_CANDY = 15;
inline constexpr int BLOCKER_SPAWNER = 16;
inline constexpr int SUGAR_KEY = 17;
inline constexpr int MYSTERY_CANDY = 18;
inline constexpr int CHAMELEON_CANDY = 19;
inline constexpr int CAKE_BOMB = 20;
inline constexpr int TORNADO_BLOCKER = 22;
// This type and the two below have no token code, so getTokenCodeByTokenType answers -1 for them.
inline constexpr int TOMMY_GUN_BULLET = 50;
inline constexpr int TOKEN_MARMALADE_BLOCKER = 51;
inline constexpr int TOKEN_BLOCKER = 52;
} // namespace TokenTypes

namespace TokenTypeNames {
extern const std::map<int, std::string_view> NAMES;
} // namespace TokenTypeNames
