#include "board/spawning/CandyCanon.h"

#include "board/model/TokenTypes.h"

#include <algorithm>
#include <map>

namespace {

bool contains(const std::vector<int>& types, int type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool makesSimpleCandies(SpawnerType type) {
    using enum SpawnerType;
    return type != BLOCKER_NO_SIMPLE && type != BOMB_NO_SIMPLE && type != BOMB_BLOCKER_NO_SIMPLE;
}

} // namespace

CandyCanon::CandyCanon(SpawnerType spawnerType, const std::vector<int>& tokenTypesSpawnedInSpecSpawners) {
    using namespace TokenTypes;
    if (isOrdinary(spawnerType)) {
        commonElementsQueue = typeRow(spawnerType);
        std::erase_if(commonElementsQueue, [&](int type) { return contains(tokenTypesSpawnedInSpecSpawners, type); });
    } else {
        elementsQueue = typeRow(spawnerType);
    }
    if (makesSimpleCandies(spawnerType)) {
        boostersQueue = {BLOCKER_REMOVER, STRIPED_MAKER, LUCKY_CANDY};
        for (const int type : {EXTRA_TIME_CANDY, CHAMELEON_CANDY, MYSTERY_CANDY, SIMPLE_CANDY})
            commonElementsQueue.push_back(type);
    }
}

const std::vector<int>& CandyCanon::typeRow(SpawnerType spawnerType) {
    using enum SpawnerType;
    constexpr int ingredient = TokenTypes::DROP_DOWN_TARGET;
    constexpr int blocker = TokenTypes::MOVABLE_BLOCKER;
    constexpr int bomb = TokenTypes::TIME_BOMB;
    constexpr int key = TokenTypes::SUGAR_KEY;
    static const std::map<SpawnerType, std::vector<int>> rows = {
        {BLOCKER, {blocker}},
        {INGREDIENTS, {ingredient}},
        {BOMB, {bomb}},
        {KEY, {key}},
        {BOMB_BLOCKER, {bomb, blocker}},
        {BOMB_INGREDIENT, {ingredient, bomb}},
        {BOMB_KEY, {bomb, key}},
        {BLOCKER_INGREDIENT, {ingredient, blocker}},
        {BLOCKER_KEY, {blocker, key}},
        {INGREDIENT_KEY, {ingredient, key}},
        {INGREDIENT_KEY_BOMB, {ingredient, key, bomb}},
        {INGREDIENT_KEY_BLOCKER, {ingredient, key, blocker}},
        {INGREDIENT_BOMB_BLOCKER, {ingredient, bomb, blocker}},
        {BOMB_BLOCKER_KEY, {bomb, key, blocker}},
        {BOMB_BLOCKER_KEY_INGREDIENT, {ingredient, bomb, key, blocker}},
        {SIMPLE, {}},
        {STANDARD, {ingredient, key, blocker, bomb}},
        {BLOCKER_NO_SIMPLE, {blocker}},
        {BOMB_NO_SIMPLE, {bomb}},
        {BOMB_BLOCKER_NO_SIMPLE, {bomb, blocker}},
    };
    return rows.at(spawnerType);
}

bool CandyCanon::isOrdinary(SpawnerType spawnerType) {
    return spawnerType == SpawnerType::SIMPLE || spawnerType == SpawnerType::STANDARD;
}

bool CandyCanon::conteinTokenType(int tokenType) const {
    return contains(boostersQueue, tokenType) || contains(elementsQueue, tokenType) ||
           contains(commonElementsQueue, tokenType);
}
