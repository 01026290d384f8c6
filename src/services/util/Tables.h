#pragma once

#include <map>
#include <string>

/// The entry of `key`, or the empty text.
inline std::string lookUp(const std::map<std::string, std::string>& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? std::string() : found->second;
}
