/*
 * Translates between the token codes packed into cells and the piece types, with one table read in
 * both directions. Codes are unique in it but types are not, so type to code loses detail such as
 * the layers of a blocker or the direction of stripes.
 */
#include "board/model/PlayFieldCodes.h"

#include "board/model/TokenTypes.h"

#include <algorithm>

namespace PlayFieldCodes {
namespace {

struct Conversion {
    int code;
    int type;
};

/// Where several codes share a type, the first one stands for it.
constexpr Conversion CONVERSIONS[] = {
    {COLORED_TOKEN, TokenTypes::SIMPLE_CANDY},
    {IMMOVABLE_BLOCKER, TokenTypes::IMMOVABLE_BLOCKER},
    {MOVABLE_BLOCKER, TokenTypes::MOVABLE_BLOCKER},
    {COLORED_GAME_OVER_TIMER, TokenTypes::TIME_BOMB},
    {SINGLE_IMMOVABLE_BLOCKER, TokenTypes::MULTI_IMMOVABLE_BLOCKER},
    {DOUBLE_IMMOVABLE_BLOCKER, TokenTypes::MULTI_IMMOVABLE_BLOCKER},
    {TRIPLE_IMMOVABLE_BLOCKER, TokenTypes::MULTI_IMMOVABLE_BLOCKER},
    {QUAD_IMMOVABLE_BLOCKER, TokenTypes::MULTI_IMMOVABLE_BLOCKER},
    {QUINT_IMMOVABLE_BLOCKER, TokenTypes::MULTI_IMMOVABLE_BLOCKER},
    {STRIPED_HORIZONTAL, TokenTypes::STRIPED_CANDY},
    {STRIPED_VERTICAL, TokenTypes::STRIPED_CANDY},
    {COLOR_BOMB, TokenTypes::COLOR_BOMB},
    {FOILED, TokenTypes::FOILED_CANDY},
    {BLOCKER_REMOVER, TokenTypes::BLOCKER_REMOVER},
    {EXTRA_TIME_CANDY, TokenTypes::EXTRA_TIME_CANDY},
    {STRIPED_MAKER, TokenTypes::STRIPED_MAKER},
    {GROWING_IMMOVABLE_BLOCKER, TokenTypes::GROWING_IMMOVABLE_BLOCKER},
    {LUCKY_CANDY, TokenTypes::LUCKY_CANDY},
    {MYSTERY_CANDY, TokenTypes::MYSTERY_CANDY},
    {CHAMELION_CANDY, TokenTypes::CHAMELEON_CANDY},
    {CAKE_BOMB, TokenTypes::CAKE_BOMB},
    {TORNADO_BLOCKER, TokenTypes::TORNADO_BLOCKER},
};

} // namespace

int getTokenCodeByTokenType(int tokenType) {
    // Clear targets and ingredients have no row in the table. The code for a clear target belongs
    // to the clear-target field, where 1 does not mean COLORED_TOKEN.
    if (tokenType == TokenTypes::CLEAR_TARGET)
        return CLEAR_TARGET_SINGLE;
    if (tokenType == TokenTypes::DROP_DOWN_TARGET)
        return DROP_DOWN_TARGET0;
    // The first match wins: MULTI_IMMOVABLE_BLOCKER gives 5 whatever its layers, so tokenCodeOf in
    // TileData.cpp resolves such types itself.
    for (const Conversion& conversion : CONVERSIONS)
        if (conversion.type == tokenType)
            return conversion.code;
    return -1;
}

int getTokenTypeByTokenCode(int tokenCode) {
    for (const Conversion& conversion : CONVERSIONS)
        if (conversion.code == tokenCode)
            return conversion.type;
    // Codes without a row end here, among them NO_TOKEN, BLOCKER_SPAWNER and both ingredient
    // codes; TileData::setToken picks out the ingredients before it asks.
    return TokenTypes::NONE;
}

bool ArrayContains(std::span<const int> array, int value) {
    return std::find(array.begin(), array.end(), value) != array.end();
}

} // namespace PlayFieldCodes
