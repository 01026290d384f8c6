/*
 * Reads the items that a pack contains and turns them into names, sentences and icon keys. An
 * item's type is looked up among the boosters first and then among the tables here for gold, lives
 * and tickets. Descriptions are the base for the texts: the list collects them, and the sentence
 * joins the list.
 */
#include "services/economy/ValuableItem.h"

#include "level/boosters/BoostersInfo.h"
#include "services/lang/LangManager.h"
#include "services/util/Amounts.h"
#include "services/util/RecordReading.h"
#include "services/util/Tables.h"

namespace {

using Table = std::map<std::string, std::string>;

// The booster table wins when it has the type; otherwise the second table decides, whether or not
// it knows the type.
std::string lookUpEither(const Table& boosters, const Table& others, const std::string& type) {
    return lookUp(boosters.contains(type) ? boosters : others, type);
}

} // namespace

const Table ValuableItemNames::NAMES = {
    {ValuableItemTypes::GOLD, "vnGold"}, {ValuableItemTypes::LIFE, "vnLife"}, {ValuableItemTypes::TICKET, "vnTicket"}};

const Table ValuableItemIcons::SMALL_ICON = {{ValuableItemTypes::GOLD, "LIB_goldBarsBig_"},
                                             {ValuableItemTypes::LIFE, "LIB_HeartGiftIcon_"},
                                             {ValuableItemTypes::TICKET, "LIB_goldBarsBig_"}};
// A copy, so both sizes use the same sprites. It has to stay below SMALL_ICON, since objects in
// one source file are initialised in order of definition.
const Table ValuableItemIcons::BIG_ICON = SMALL_ICON;

ValuableItem ValuableItem::fromObject(const Json& object) {
    return {Utils::Text(requiredMember(object, "type")), Amounts::read(requiredMember(object, "count"))};
}

std::vector<ValuableItem> ValuableItem::vectorFromArray(const Json& list) {
    return readList(list, fromObject);
}

// The count appears from 2 upwards: three of an item read as its name and "x3", one as the name
// alone. An item without a name key gives an empty text.
std::string ValuableItem::description() const {
    const std::string key = lookUpEither(BoostersInfo::BOOSTER_NAMES, ValuableItemNames::NAMES, type);
    if (key.empty())
        return {};
    return count >= 2 ? fmt::format("{} x{}", localized(key), count) : localized(key);
}

// Any value other than SMALL_ICON selects the big icon.
std::string ValuableItem::getIconKey(std::string_view iconType) const {
    return iconType == SMALL_ICON ? lookUpEither(BoostersInfo::BOOSTER_SMALL_ICONS, ValuableItemIcons::SMALL_ICON, type)
                                  : lookUpEither(BoostersInfo::BOOSTER_BIG_ICONS, ValuableItemIcons::BIG_ICON, type);
}

// Returns the table's entry without localizing it, so gold gives "vnGold" in every language.
std::string ValuableItem::getNameForStat(const std::string& itemType) {
    return lookUpEither(BoostersInfo::BOOSTER_NAMES_FOR_STAT, ValuableItemNames::NAMES, itemType);
}

std::vector<std::string> ValuableItem::makeItemsNamesList(const std::vector<ValuableItem>& items) {
    std::vector<std::string> names;
    // Items without a description are left out, so the result can be shorter than `items`.
    for (const ValuableItem& item : items)
        if (std::string name = item.description(); !name.empty())
            names.push_back(std::move(name));
    return names;
}

// Joins the names as in "A, B and C". With three names, the second gets a comma because 2 < 3, and
// the third gets the localized "and". One name stands alone, and none gives an empty text.
// Counting the names instead of the items keeps the "and" before the last one shown.
std::string ValuableItem::makeItemsNamesString(const std::vector<ValuableItem>& items) {
    const std::vector<std::string> names = makeItemsNamesList(items);
    std::string sentence;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            sentence += i + 1 < names.size() ? ", " : " " + localized("and") + " ";
        sentence += names[i];
    }
    return sentence;
}
