#pragma once

#include <map>
#include <string>
#include <vector>

/// When a booster is used: from the HUD, or chosen before the level.
struct BoosterTypes {
    static constexpr const char* INGAME = "ingame";
    static constexpr const char* OUTGAME = "outgame";
};

struct BoosterGroups {
    /// The boosters of a play-on pack that take effect as soon as it is bought.
    static const std::vector<std::string> APPLICABLE_AFTER_LOSE;
};

/// Texts, icons and packs by booster type.
struct BoostersInfo {
    using Table = std::map<std::string, std::string>;

    static const Table BOOSTER_NAMES;          ///< text ids
    static const Table BOOSTER_NAMES_FOR_STAT; ///< names in analytics events
    static const Table BOOSTER_DESCRIPTION;    ///< text ids
    static const Table BOOSTER_SMALL_ICONS;
    static const Table BOOSTER_BIG_ICONS;
    static const Table BOOSTER_PURCHASABLE_PACKAGES; ///< the type of the packs that sell the booster

    /// The entry of a booster type, or "" when the table has none.
    static std::string lookUp(const Table& table, const std::string& type);
};
