#pragma once

#include "platform/io/Resources.h"

/// One of the addresses and ids in content/settings.json; empty when it is not set.
inline std::string gameSetting(std::string_view key) {
    const Json& value = member(Resources::json("content/settings.json"), key);
    return value.is_string() ? value.get<std::string>() : std::string();
}
