#pragma once

namespace StripedCandyDirection {
/// The candy clears its column.
inline constexpr int VERTICAL = 0;
/// The candy clears its row.
inline constexpr int HORIZONTAL = 1;
} // namespace StripedCandyDirection
