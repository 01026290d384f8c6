#pragma once

#include "board/spawning/ISpawner.h"
#include "board/spawning/SpawnerType.h"

#include <memory>

/// What each kind of spawn cell makes.
namespace SpawnerFactory {

/// An ordinary cell leaves `tokenTypesSpawnedInSpecSpawners` to the cells that are there for them.
std::unique_ptr<ISpawner> CreateSpawner(SpawnerType spawnerType,
                                        const std::vector<int>& tokenTypesSpawnedInSpecSpawners);
/// The types that a kind of spawner adds to the simple candies.
const std::vector<int>& typeRow(SpawnerType spawnerType);
bool isOrdinary(SpawnerType spawnerType);

} // namespace SpawnerFactory
