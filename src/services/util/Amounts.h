#pragma once

#include "services/util/Utils.h"

#include <algorithm>

/// Gold, lives, boosters and the like. They come from files and replies and are added up, so they are held in a range
/// in which the sum or the difference of any two fits an int.
namespace Amounts {

constexpr int LIMIT = 999'999'999;

inline int limited(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -LIMIT, LIMIT));
}

inline int add(int a, int b) {
    return limited(std::int64_t{a} + b);
}

/// As Utils::Int.
inline int read(const Json& value) {
    return limited(Utils::Int(value));
}

} // namespace Amounts
