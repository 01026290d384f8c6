#pragma once

/// The view colours of pieces.
namespace TokensColors {
inline constexpr int NONE = -1;
inline constexpr int GREEN = 0;
inline constexpr int RED = 1;
inline constexpr int ORANGE = 2;
inline constexpr int VIOLET = 3;
inline constexpr int BLUE = 4;
inline constexpr int YELLOW = 5;
inline constexpr int WHITE = 6;
inline constexpr int COUNT = 7;
} // namespace TokensColors
