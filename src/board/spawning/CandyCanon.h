#pragma once

#include "board/spawning/SpawnerType.h"

#include <vector>

/// The piece types that one spawn cell may make. The spawner tries the boosters, the elements, then the common ones.
struct CandyCanon {
    /// An ordinary cell leaves `tokenTypesSpawnedInSpecSpawners` to the cells that are there for them.
    CandyCanon(SpawnerType spawnerType, const std::vector<int>& tokenTypesSpawnedInSpecSpawners);

    /// The types that a kind of spawner adds to the simple candies.
    static const std::vector<int>& typeRow(SpawnerType spawnerType);
    static bool isOrdinary(SpawnerType spawnerType);

    bool conteinTokenType(int tokenType) const;

    std::vector<int> boostersQueue;
    std::vector<int> elementsQueue;
    std::vector<int> commonElementsQueue;
};
