#pragma once

#include "board/model/TileData.h"
#include "board/spawning/ISpawner.h"
#include "board/spawning/SpawnerType.h"

#include <memory>
#include <optional>

/// What each kind of spawn cell makes.
namespace SpawnerFactory {

/// An ordinary cell leaves `tokenTypesSpawnedInSpecSpawners` to the cells that are there for them.
std::unique_ptr<ISpawner> CreateSpawner(SpawnerType spawnerType,
                                        const std::vector<int>& tokenTypesSpawnedInSpecSpawners);
/// The types that a kind of spawner adds to the simple candies.
const std::vector<int>& typeRow(SpawnerType spawnerType);
bool isOrdinary(SpawnerType spawnerType);
/// The kind of spawner that a level's cell asks for; none on a cell without a tile or without a spawn code.
std::optional<SpawnerType> typeOf(const TileData& cell);
/// The types that the level's other spawners make, which its ordinary spawners therefore leave to them.
std::vector<int> typesWithOwnSpawner(const std::vector<TileData>& cells);

} // namespace SpawnerFactory
