#pragma once

#include "platform/core/Json.h"

#include <map>
#include <vector>

/// The item types besides the boosters.
namespace ValuableItemTypes {
constexpr const char* GOLD = "gold";
constexpr const char* LIFE = "life";
constexpr const char* TICKET = "ticket";
} // namespace ValuableItemTypes

struct ValuableItemNames {
    /// From item type to text id.
    static const std::map<std::string, std::string> NAMES;
};

/// From item type to sprite.
struct ValuableItemIcons {
    static const std::map<std::string, std::string> SMALL_ICON;
    static const std::map<std::string, std::string> BIG_ICON;
};

/// So much of one thing of value: gold, lives, tickets or a booster.
struct ValuableItem {
    static constexpr const char* SMALL_ICON = "small_icon";
    static constexpr const char* BIG_ICON = "big_icon";

    /// Both throw FormatError. A value that is not a list gives no items.
    static ValuableItem fromObject(const Json& object);
    static std::vector<ValuableItem> vectorFromArray(const Json& list);

    static std::vector<std::string> makeItemsNamesList(const std::vector<ValuableItem>& items);
    /// "A, B and C".
    static std::string makeItemsNamesString(const std::vector<ValuableItem>& items);

    // These are empty for a type that no table knows.
    static std::string getNameForStat(const std::string& itemType);
    /// Its name, with " x3" for several.
    std::string description() const;
    std::string getIconKey(std::string_view iconType) const;

    bool operator==(const ValuableItem&) const = default;

    std::string type;
    int count = 0;
};
