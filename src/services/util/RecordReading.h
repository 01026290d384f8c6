#pragma once

#include "services/util/Utils.h"

/// The member `key` of a record that cannot do without it. Throws FormatError when it is missing or null.
inline const Json& requiredMember(const Json& record, std::string_view key) {
    const Json& value = member(record, key);
    if (value.is_null())
        throw FormatError("the key \"" + std::string(key) + "\" is missing");
    return value;
}

/// Reads each element of `list` with `read`; a value that is not a list has no elements.
template <class Reader>
auto readList(const Json& list, Reader read) {
    std::vector<decltype(read(list))> records;
    if (list.is_array())
        for (const Json& element : list)
            records.push_back(read(element));
    return records;
}

/// The member `key` as a whole number, or `fallback` when the record lacks it.
inline int intMemberOr(const Json& record, std::string_view key, int fallback) {
    const Json* value = findMember(record, key);
    return value ? Utils::Int(*value) : fallback;
}

/// The member `key` as a text, or `fallback` when the record lacks it.
inline std::string textMemberOr(const Json& record, std::string_view key, std::string fallback = {}) {
    const Json* value = findMember(record, key);
    return value ? Utils::Text(*value) : fallback;
}

/// A flag as the game takes one from a player's record: true, "true" or a number other than 0.
inline bool lenientFlag(const Json& value) {
    return value.is_number() ? value != 0 : value == true || value == "true" || value == "True";
}

/// False when the record lacks it. Throws FormatError when it is no boolean.
inline bool flagMember(const Json& record, std::string_view key) {
    const Json* value = findMember(record, key);
    if (value && !value->is_boolean())
        throw FormatError("the key \"" + std::string(key) + "\" is not a boolean");
    return value && value->get<bool>();
}
