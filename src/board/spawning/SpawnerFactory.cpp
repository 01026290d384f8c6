#include "board/spawning/SpawnerFactory.h"

#include "board/model/TokenTypes.h"
#include "board/spawning/CandyCanon.h"

#include <map>

namespace SpawnerFactory {

std::unique_ptr<ISpawner> CreateSpawner(SpawnerType spawnerType,
                                        const std::vector<int>& tokenTypesSpawnedInSpecSpawners) {
    using enum SpawnerType;
    std::vector<int> types = typeRow(spawnerType);
    if (isOrdinary(spawnerType)) {
        std::erase_if(types,
                      [&](int type) { return PlayFieldCodes::ArrayContains(tokenTypesSpawnedInSpecSpawners, type); });
        return std::make_unique<CandyCanon>(std::vector<int>{}, std::move(types), false);
    }
    const bool noSimple =
        spawnerType == BLOCKER_NO_SIMPLE || spawnerType == BOMB_NO_SIMPLE || spawnerType == BOMB_BLOCKER_NO_SIMPLE;
    return std::make_unique<CandyCanon>(std::move(types), std::vector<int>{}, noSimple);
}

const std::vector<int>& typeRow(SpawnerType spawnerType) {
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

bool isOrdinary(SpawnerType spawnerType) {
    return spawnerType == SpawnerType::SIMPLE || spawnerType == SpawnerType::STANDARD;
}

} // namespace SpawnerFactory
