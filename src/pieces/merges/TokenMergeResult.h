#pragma once

#include "board/model/TokenList.h"

namespace MergeTypes {
inline constexpr int NONE = -1;
inline constexpr int CROSS = 0;
inline constexpr int BIG_CROSS = 1;
inline constexpr int BIG_BOMB = 2;
inline constexpr int MULTI_STRIPES = 3;
inline constexpr int MULTI_BOMB = 4;
inline constexpr int KILL_EM_ALL = 5;
inline constexpr int COLOR_BOMB = 6;
inline constexpr int FISH_STRIPES = 7;
inline constexpr int FISH_FOILED = 8;
inline constexpr int FISH_COLOR_BOMB = 9;
} // namespace MergeTypes

/// Two swapped pieces that merge.
struct TokenMergeResult {
    int mergeType = MergeTypes::NONE;
    /// The piece that the player moved.
    SolidToken* token1 = nullptr;
    SolidToken* token2 = nullptr;
    /// The cell of `token2` before the swap.
    int tileX = 0;
    int tileY = 0;
};
