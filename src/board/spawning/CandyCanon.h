#pragma once

#include "board/spawning/ISpawner.h"

/// A spawn cell that adds some types of its own to the simple candies.
struct CandyCanon final : ISpawner {
    /// `ownTypes` come by the cell's own rules, `commonTypes` only when the level has a rule for them.
    CandyCanon(std::vector<int> ownTypes, std::vector<int> commonTypes, bool noSimpleTokensSpawn);
};
