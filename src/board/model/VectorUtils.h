#pragma once

#include <algorithm>
#include <vector>

namespace VectorUtils {

/// The entries that are not null, each once, in the order of their first occurrence.
template <typename T>
std::vector<T*> removeDublicatesFromVector(const std::vector<T*>& vector) {
    std::vector<T*> result;
    result.reserve(vector.size());
    for (T* entry : vector)
        if (entry && std::find(result.begin(), result.end(), entry) == result.end())
            result.push_back(entry);
    return result;
}

} // namespace VectorUtils
