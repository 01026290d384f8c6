#pragma once

#include "board/model/TileData.h"
#include "dev/lint/Lint.h"
#include "level/data/LevelData.h"

namespace Lint {

/// A level as the game reads it, with its cell codes unpacked.
struct LevelPlan {
    /// Throws FormatError at a description that the game rejects.
    explicit LevelPlan(const Json& levelDescription);

    /// A cell without a tile for a point beside the board.
    const TileData& operator[](Point cell) const;
    int countPieces(int tokenCode) const;

    const Json& description;
    std::shared_ptr<const Match3Core::Level::LevelData> data;
    /// The cells that have a tile at the start, row by row.
    std::vector<TileData> tiles;
};

/// Leaves out the levels that the game rejects; checkLevels reports those.
std::vector<LevelPlan> readableLevels(const Content& content);

} // namespace Lint
