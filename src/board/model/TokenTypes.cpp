/*
 * Gives readable names to some of the piece types. Types such as LUCKY_CANDY and CAKE_BOMB have no
 * entry, so a lookup must cope with a miss. The map is built during static initialisation, so
 * initialisers in other source files cannot count on it being filled.
 */
#include "board/model/TokenTypes.h"

const std::map<int, std::string_view> TokenTypeNames::NAMES = {
    {TokenTypes::SIMPLE_CANDY, "simple candy"},
    {TokenTypes::STRIPED_CANDY, "striped candy"},
    {TokenTypes::FOILED_CANDY, "foiled candy"},
    {TokenTypes::COLOR_BOMB, "color bomb"},
    {TokenTypes::EXTRA_TIME_CANDY, "extra time candy"},
    {TokenTypes::TIME_BOMB, "time bomb"},
    {TokenTypes::BLOCKER_REMOVER, "blocker remover"},
    {TokenTypes::STRIPED_MAKER, "striped maker"},
    {TokenTypes::IMMOVABLE_BLOCKER, "immovable blocker"},
    {TokenTypes::MOVABLE_BLOCKER, "movable blocker"},
    {TokenTypes::GROWING_IMMOVABLE_BLOCKER, "growing immovable blocker"},
    {TokenTypes::MULTI_IMMOVABLE_BLOCKER, "multi immovable blocker"},
    {TokenTypes::CLEAR_TARGET, "clear target"},
    {TokenTypes::DROP_DOWN_TARGET, "drop down target"},
};
