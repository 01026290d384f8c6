#pragma once

#include "platform/io/Resources.h"

/// A value of content/settings.json; null when it is not set.
inline const Json& gameSettingValue(std::string_view key) {
    return member(Resources::json("content/settings.json"), key);
}

/// One of the addresses and ids in content/settings.json; empty when it is not set.
inline std::string gameSetting(std::string_view key) {
    const Json& value = gameSettingValue(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}
