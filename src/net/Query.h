#pragma once

#include "platform/core/Json.h"

#include <vector>

/// The parameters of a GET request.
namespace Query {

/// "?key=value&...", escaped, in the order of the object's members; empty when no member has a value.
std::string build(const Json& parameters);

/// The values of a key that may be repeated: the elements of a list, or the pieces of a text joined by "&key=".
std::vector<std::string> repeatedValues(const std::string& key, const Json& value);

/// Every value that the query of `url` gives to `key`.
std::vector<std::string> valuesIn(std::string_view url, std::string_view key);

} // namespace Query
