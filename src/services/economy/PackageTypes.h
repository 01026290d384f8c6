#pragma once

namespace PackageTypes {
constexpr const char* GOLD_PACK = "goldPack";
constexpr const char* POPULAR_GOLD_PACK = "popGoldPack";
constexpr const char* VALUABLE_GOLD_PACK = "valGoldPack";
constexpr const char* END_GAME_PACK = "endGamePack";
constexpr const char* LIVES_PACK = "livesPack";
constexpr const char* LEVEL_PACK = "levelPack";
constexpr const char* BOOSTER_LADYBUG = "ladyBugPack";
constexpr const char* BOOSTER_FRUIT_BOMB = "fruitBombPack";
constexpr const char* BOOSTER_FRUIT_WHEEL = "fruitWheelPack";
constexpr const char* BOOSTER_STRIPED = "stripedPack";
constexpr const char* BOOSTER_EXTRA_TIME = "extraTimePack";
constexpr const char* BOOSTER_TOKEN_REMOVER = "tokenRemoverPack";
constexpr const char* BOOSTER_EXTRA_MOVE = "extraMovePack";
constexpr const char* BOOSTER_FREE_SWITCH = "freeSwitchPack";
constexpr const char* BOOSTER_CATS_PAW = "catsPawPack";
constexpr const char* BOOSTER_BOMB_COOLER = "bombCoolerPack";
constexpr const char* BOOSTER_LUCKY_CANDY = "luckyCandyPack";
constexpr const char* SHOP_PACK = "shopPack";
constexpr const char* OFFER_PACK = "offerPack";
} // namespace PackageTypes

namespace PaymentMethods {
/// Paid with the player's gold.
constexpr int INGAME_CURRENCY = 0;
/// Priced in US dollars and shown in the player's currency.
constexpr int OUTGAME_CURRENCY = 1;
} // namespace PaymentMethods

/// Where a purchase was started, as the statistics report it.
namespace OriginType {
enum : int {
    NONE = -1,
    BANK_MAP,
    BOOSTERS_SHOP,
    LIFE_SHOP_MAP,
    EPISODE_UNLOCK_POPUP,
    LEVEL_START_POPUP,
    GAMEPLAY,
    LOSE_POPUP,
    OFFER,
};
} // namespace OriginType

namespace PurchaseType {
constexpr const char* inGame = "Внутриигровая покупка";
} // namespace PurchaseType
