/*
 * Numbers the contents of a cell's layers and groups token codes into the sets from which TileData
 * derives its flags. Each layer has its own number space, so 1 is a static tile, a simple candy, a
 * single clear target, a spawner or a cover, depending on the field it was read from. Some token
 * codes also take part in arithmetic, so their values must stay in step with TileData.cpp.
 */
#pragma once

#include <span>

/// The values that each field of a packed cell code can take.
namespace PlayFieldCodes {

// Tile kinds.
inline constexpr int NO_TILE = 0;
// A tile kind other than this and MOVING_TILE decodes as a cell without a tile.
inline constexpr int STATIC_TILE = 1;
inline constexpr int MOVING_TILE = 2;

// Token codes.
inline constexpr int NO_TOKEN = 0;
inline constexpr int COLORED_TOKEN = 1;
inline constexpr int IMMOVABLE_BLOCKER = 2;
inline constexpr int MOVABLE_BLOCKER = 3;
inline constexpr int COLORED_GAME_OVER_TIMER = 4;
// The five layer codes must stay consecutive, because createTokenInitialObject computes the layers
// from the code: TRIPLE_IMMOVABLE_BLOCKER gives 7 - 5 + 1 = 3.
inline constexpr int SINGLE_IMMOVABLE_BLOCKER = 5;
inline constexpr int DOUBLE_IMMOVABLE_BLOCKER = 6;
inline constexpr int TRIPLE_IMMOVABLE_BLOCKER = 7;
inline constexpr int QUAD_IMMOVABLE_BLOCKER = 8;
inline constexpr int QUINT_IMMOVABLE_BLOCKER = 9;
// Has no row in the conversion table, so its type reads as NONE until createTokenInitialObject
// sets the spawner type itself.
inline constexpr int BLOCKER_SPAWNER = 10;
inline constexpr int CONTAINER = 11;
inline constexpr int STRIPED_HORIZONTAL = 12;
inline constexpr int STRIPED_VERTICAL = 13;
inline constexpr int COLOR_BOMB = 14;
inline constexpr int FOILED = 15;
inline constexpr int BLOCKER_REMOVER = 16;
inline constexpr int EXTRA_TIME_CANDY = 17;
inline constexpr int STRIPED_MAKER = 18;
inline constexpr int GROWING_IMMOVABLE_BLOCKER = 19;
// The two ingredient codes must stay consecutive, since the view type is the code less this one:
// 21 gives 1.
inline constexpr int DROP_DOWN_TARGET0 = 20;
inline constexpr int DROP_DOWN_TARGET1 = 21;
inline constexpr int LUCKY_CANDY = 22;
inline constexpr int MYSTERY_CANDY = 23;
inline constexpr int CHAMELION_CANDY = 24;
inline constexpr int CAKE_BOMB = 25;
inline constexpr int TORNADO_BLOCKER = 26;

// Clear-target codes.
inline constexpr int CLEAR_TARGET_SINGLE = 1;
inline constexpr int CLEAR_TARGET_DOUBLE = 2;
inline constexpr int CLEAR_TARGET_SINGLE2 = 3;
inline constexpr int CLEAR_TARGET_DOUBLE2 = 4;

// Spawn places. A canon adds I ingredients, B movable blockers, T time bombs, K sugar keys; NS makes no simple candy.
inline constexpr int TOKEN_SPAWNER = 1;
inline constexpr int DROP_DOWN_EXIT = 2;
inline constexpr int DROP_DOWN_EXIT2 = 3;
inline constexpr int CANDY_CANON_I = 4;
inline constexpr int CANDY_CANON_B = 5;
inline constexpr int CANDY_CANON_T = 6;
inline constexpr int CANDY_CANON_K = 7;
inline constexpr int CANDY_CANON_IB = 8;
inline constexpr int CANDY_CANON_IT = 9;
inline constexpr int CANDY_CANON_IK = 10;
inline constexpr int CANDY_CANON_BT = 11;
inline constexpr int CANDY_CANON_BK = 12;
inline constexpr int CANDY_CANON_TK = 13;
inline constexpr int CANDY_CANON_ITK = 14;
inline constexpr int CANDY_CANON_ITB = 15;
// From 16 up a spawn place no longer fits into 4 bits, so these values can be decoded only with
// the 8-bit field of protocol 1.1.
inline constexpr int CANDY_CANON_KTB = 16;
inline constexpr int CANDY_CANON_IKB = 17;
inline constexpr int CANDY_CANON_IKBT = 18;
inline constexpr int CANDY_CANON_S = 19;
inline constexpr int CANDY_CANON_B_NS = 20;
inline constexpr int CANDY_CANON_T_NS = 21;
inline constexpr int CANDY_CANON_BT_NS = 22;

// Covers.
inline constexpr int NO_BLOCKER = 0;
// CopyParamsFromToken reduces the cover of a live piece to this code or NO_BLOCKER.
inline constexpr int TOKEN_BLOCKER = 1;
inline constexpr int MARMELADE = 2;
inline constexpr int TOFFEE_TORNADO = 3;

// Membership makes createTokenInitialObject fill in a colour; for other codes the caller's colour
// stays.
inline constexpr int COLORED_TOKEN_TYPES[] = {
    COLORED_TOKEN,   COLORED_GAME_OVER_TIMER, STRIPED_HORIZONTAL, STRIPED_VERTICAL, FOILED,
    BLOCKER_REMOVER, EXTRA_TIME_CANDY,        LUCKY_CANDY,        MYSTERY_CANDY,    CHAMELION_CANDY};
inline constexpr int SOLID_TOKENS_CODES[] = {
    COLORED_TOKEN, MOVABLE_BLOCKER, COLORED_GAME_OVER_TIMER, STRIPED_HORIZONTAL, STRIPED_VERTICAL,  COLOR_BOMB,
    FOILED,        BLOCKER_REMOVER, EXTRA_TIME_CANDY,        STRIPED_MAKER,      DROP_DOWN_TARGET0, DROP_DOWN_TARGET1,
    MYSTERY_CANDY, CHAMELION_CANDY};
/// Indexed by the number of layers less one.
inline constexpr int MULTI_BLOCKERS_CODES[] = {SINGLE_IMMOVABLE_BLOCKER, DOUBLE_IMMOVABLE_BLOCKER,
                                               TRIPLE_IMMOVABLE_BLOCKER, QUAD_IMMOVABLE_BLOCKER,
                                               QUINT_IMMOVABLE_BLOCKER,  TORNADO_BLOCKER};
/// Indexed by the ingredient's view type.
inline constexpr int DROP_DOWN_TARGETS_CODES[] = {DROP_DOWN_TARGET0, DROP_DOWN_TARGET1};

/// Both conversions answer -1 where there is no counterpart.
int getTokenCodeByTokenType(int tokenType);
int getTokenTypeByTokenCode(int tokenCode);

bool ArrayContains(std::span<const int> array, int value);

} // namespace PlayFieldCodes
