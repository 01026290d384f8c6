#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

/// Keys keep their order. Beware that `Json copy{other}` makes a list: write `Json copy = other`.
using Json = nlohmann::ordered_json;

/// None when `text` is not JSON or is nested unreasonably deep.
std::optional<Json> parseJson(std::string_view text);

/// Compact text. Unlike dump() it does not fail on bad UTF-8.
std::string toJsonText(const Json& value);

/// The member `key`, or null when `object` is no object or lacks it.
const Json* findMember(const Json& object, std::string_view key);

/// The member `key`, or a JSON null when `object` is no object or lacks it.
const Json& member(const Json& object, std::string_view key);
