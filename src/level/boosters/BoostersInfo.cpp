/*
 * Keeps the texts, icons and pack of each booster in one row per type, and turns the columns of
 * those rows into the public tables. The tables are filled once, during static initialisation, so
 * a new booster needs a single new row to appear in all of them. Readers go through lookUp, which
 * also serves other tables of the same shape.
 */
#include "level/boosters/BoostersInfo.h"

namespace {

// The order of the fields must follow the braces in ROWS: they all have the same type, so a swap
// would compile unnoticed.
struct Row {
    const char* type;
    const char* name;
    const char* statName;
    const char* description;
    const char* smallIcon;
    const char* bigIcon;
    const char* pack;
};

// Being constexpr, the rows are ready before the tables below are built from them.
constexpr Row ROWS[] = {
    {"TOKEN_REMOVER", "boosterNameTokenRemover", "Candy_Cane", "tokenRemoverDescription", "lolliPopIcon_",
     "LIB_LolliPopIconBig_", "tokenRemoverPack"},
    {"EXTRA_MOVES5", "boosterNameExtraMoves5", "Dolce_Moves", "extraMovesDescription", "extraMoveIcon_",
     "LIB_ExtraMovesBig_", "extraMovePack"},
    {"FREE_SWITCH", "boosterNameFreeSwitch", "Honey_Switch", "freeSwitchDescription", "freeSwitchIcon_",
     "LIB_FreeSwitchIconBig_", "freeSwitchPack"},
    {"CATS_PAW", "boosterNameCatsPaw", "CatsPaw", "catsPawDescription", "sweetToothIcon_", "sweetToothIcon_",
     "catsPawPack"},
    {"BOMB_COOLER", "boosterNameBombCooler", "Water_Shock", "bombCoolerDescription", "bombCollerIcon_",
     "LIB_BombCoolerIconBig_", "bombCoolerPack"},
    {"LADY_BUG", "boosterNameLadyBug", "Color_Rifle", "ladyBugDescription", "jellyFishIcon_", "LIB_TommyGunBig_",
     "ladyBugPack"},
    {"FRUIT_BOMB", "boosterNameFruitBomb", "Rainbow_Cake", "fruitBombDescription", "colorBombIcon_",
     "LIB_colorBombBig_", "fruitBombPack"},
    {"FRUIT_WHEEL", "boosterNameFruitWheel", "Jelly_Snake", "fruitWheelDescription", "cocosWheelIcon_",
     "LIB_jellySnakeBig_", "fruitWheelPack"},
    {"EXTRA_TIME", "boosterNameExtraTime", "Sugar_Timer", "extraTimeDescription", "extraTimeIcon_",
     "LIB_ExtraTimeIconBig_", "extraTimePack"},
    {"STRIPE_WRAPPED", "boosterNameStripeWrapped", "Sweet_Duo", "stripedWrappedDescription", "stripedIcon_",
     "LIB_StrippedBig_", "stripedPack"},
    {"LUCKY_CANDY", "boosterNameLuckyCandy", "Lucky_Candy", "luckyCandyDescription", "LIB_LuckyCandyIcon_",
     "LIB_LuckyCandyIconBig_", "luckyCandyPack"},
    {"EXTRA_TIME_GIFT", "boosterNameExtraTimeGift", "Sugar_Timer_Gift", "extraTimeGiftDescription", "extraTimeIcon_",
     "LIB_ExtraTimeIconBig_", "stripedPack"},
    {"EXTRA_MOVES_GIFT", "boosterNameExtraMovesGift", "Dolce_Moves_Gift", "extraMovesGiftDescription",
     "LIB_ExtraMoveGiftIcon_", "LIB_ExtraMoveGiftBig_", "stripedPack"},
};

// The pointer to member picks the column: &Row::pack maps TOKEN_REMOVER to tokenRemoverPack. If a
// type stood in two rows, the later one would win.
BoostersInfo::Table column(const char* Row::*field) {
    BoostersInfo::Table table;
    for (const Row& row : ROWS)
        table[row.type] = row.*field;
    return table;
}

} // namespace

// These are booster types, not package ids.
const std::vector<std::string> BoosterGroups::APPLICABLE_AFTER_LOSE = {"BOMB_COOLER", "EXTRA_MOVES5", "EXTRA_TIME",
                                                                       "FRUIT_BOMB"};

const BoostersInfo::Table BoostersInfo::BOOSTER_NAMES = column(&Row::name);
const BoostersInfo::Table BoostersInfo::BOOSTER_NAMES_FOR_STAT = column(&Row::statName);
const BoostersInfo::Table BoostersInfo::BOOSTER_DESCRIPTION = column(&Row::description);
const BoostersInfo::Table BoostersInfo::BOOSTER_SMALL_ICONS = column(&Row::smallIcon);
const BoostersInfo::Table BoostersInfo::BOOSTER_BIG_ICONS = column(&Row::bigIcon);
const BoostersInfo::Table BoostersInfo::BOOSTER_PURCHASABLE_PACKAGES = column(&Row::pack);

std::string BoostersInfo::lookUp(const Table& table, const std::string& type) {
    // Searching with find leaves the table unchanged. A caller cannot tell a missing type from an
    // entry whose text is empty.
    const auto found = table.find(type);
    return found == table.end() ? std::string() : found->second;
}
