#pragma once

#include <map>
#include <string>

/// Text ids and sprites by pack type.
struct PackagesInfo {
    using Table = std::map<std::string, std::string>;

    static const Table PACKAGE_NAMES;
    static const Table PACKAGE_DESCRIPTIONS;
    static const Table PACKAGE_ICONS;
};
