/*
 * Turns the spawn code of a level's cell into a spawner with its queues of piece types. typeOf
 * maps the code to a kind, typeRow maps the kind to its types, and CreateSpawner decides which
 * queue they go into. typesWithOwnSpawner has to run over all the level's cells before the
 * ordinary spawners are created, because its result is what they leave out.
 */
#include "board/spawning/SpawnerFactory.h"

#include "board/model/TokenTypes.h"
#include "board/spawning/CandyCanon.h"

#include <map>

namespace SpawnerFactory {

std::unique_ptr<ISpawner> CreateSpawner(SpawnerType spawnerType,
                                        const std::vector<int>& tokenTypesSpawnedInSpecSpawners) {
    using enum SpawnerType;
    // A copy, because the row is shared by all spawners of the kind and this one is cut down or
    // moved from.
    std::vector<int> types = typeRow(spawnerType);
    if (isOrdinary(spawnerType)) {
        // With a key canon in the level, a STANDARD cell keeps {ingredient, blocker, bomb}. They
        // go in as common types, behind the boosters and with no elements of its own.
        std::erase_if(types,
                      [&](int type) { return PlayFieldCodes::ArrayContains(tokenTypesSpawnedInSpecSpawners, type); });
        return std::make_unique<CandyCanon>(std::vector<int>{}, std::move(types), false);
    }
    const bool noSimple =
        spawnerType == BLOCKER_NO_SIMPLE || spawnerType == BOMB_NO_SIMPLE || spawnerType == BOMB_BLOCKER_NO_SIMPLE;
    // The types of a special cell become its elements, for which TokenSpawner::addSpecSpawner adds
    // a rule when the level has none.
    return std::make_unique<CandyCanon>(std::move(types), std::vector<int>{}, noSimple);
}

const std::vector<int>& typeRow(SpawnerType spawnerType) {
    using enum SpawnerType;
    constexpr int ingredient = TokenTypes::DROP_DOWN_TARGET;
    constexpr int blocker = TokenTypes::MOVABLE_BLOCKER;
    constexpr int bomb = TokenTypes::TIME_BOMB;
    constexpr int key = TokenTypes::SUGAR_KEY;
    // The order within a row is a priority: the spawner takes the first type whose rule is due, so
    // in BOMB_BLOCKER_KEY a due key goes before a due blocker.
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
    // A kind without a row throws std::out_of_range, so a new SpawnerType needs an entry above.
    // The map is static, which keeps the returned reference valid.
    return rows.at(spawnerType);
}

bool isOrdinary(SpawnerType spawnerType) {
    return spawnerType == SpawnerType::SIMPLE || spawnerType == SpawnerType::STANDARD;
}

std::optional<SpawnerType> typeOf(const TileData& cell) {
    using namespace PlayFieldCodes;
    using enum SpawnerType;
    static const std::map<int, SpawnerType> types = {
        {TOKEN_SPAWNER, STANDARD},
        {CANDY_CANON_I, INGREDIENTS},
        {CANDY_CANON_B, BLOCKER},
        {CANDY_CANON_T, BOMB},
        {CANDY_CANON_K, KEY},
        {CANDY_CANON_IB, BLOCKER_INGREDIENT},
        {CANDY_CANON_IT, BOMB_INGREDIENT},
        {CANDY_CANON_IK, INGREDIENT_KEY},
        {CANDY_CANON_BT, BOMB_BLOCKER},
        {CANDY_CANON_BK, BLOCKER_KEY},
        {CANDY_CANON_TK, BOMB_KEY},
        {CANDY_CANON_ITK, INGREDIENT_KEY_BOMB},
        {CANDY_CANON_ITB, INGREDIENT_BOMB_BLOCKER},
        {CANDY_CANON_KTB, BOMB_BLOCKER_KEY},
        {CANDY_CANON_IKB, INGREDIENT_KEY_BLOCKER},
        {CANDY_CANON_IKBT, BOMB_BLOCKER_KEY_INGREDIENT},
        {CANDY_CANON_S, SIMPLE},
        {CANDY_CANON_B_NS, BLOCKER_NO_SIMPLE},
        {CANDY_CANON_T_NS, BOMB_NO_SIMPLE},
        {CANDY_CANON_BT_NS, BOMB_BLOCKER_NO_SIMPLE},
    };
    const auto found = types.find(cell.spawnPlace);
    // An unknown code gives none, just as a cell without a tile does.
    return cell.exists && found != types.end() ? std::optional(found->second) : std::nullopt;
}

// Duplicates stay in: cells with CANDY_CANON_BT and CANDY_CANON_T give {bomb, blocker, bomb}.
// CreateSpawner only asks whether a type is present.
std::vector<int> typesWithOwnSpawner(const std::vector<TileData>& cells) {
    std::vector<int> types;
    for (const TileData& cell : cells) {
        if (const auto type = typeOf(cell); type && !isOrdinary(*type)) {
            const std::vector<int>& row = typeRow(*type);
            types.insert(types.end(), row.begin(), row.end());
        }
    }
    return types;
}

} // namespace SpawnerFactory
