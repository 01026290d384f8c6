/*
 * Unpacks a level's cell codes into a flat list of tiles, which lookups and counts then search
 * from the front.
 */
#include "dev/lint/LevelPlan.h"

#include "board/model/PlayFieldCodesBitwiseProcessor.h"
#include "services/util/Utils.h"

namespace Lint {

LevelPlan::LevelPlan(const Json& levelDescription)
    : description(levelDescription), data(Match3Core::Level::LevelData::CreateFromObject(levelDescription)) {
    // Rows form the outer loop, and checkVariety depends on that order when it compares shapes.
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            const TileData cell = PlayFieldCodesBitwiseProcessor::GetCellDataFromCode(data->playField[y][x], x, y);
            if (cell.exists)
                tiles.push_back(cell);
        }
    }
}

const TileData& LevelPlan::operator[](Point cell) const {
    // Static, so that the returned reference outlives the call.
    static const TileData nothing;
    const auto found = std::ranges::find(tiles, cell, &TileData::cell);
    return found == tiles.end() ? nothing : *found;
}

int LevelPlan::countPieces(int tokenCode) const {
    return static_cast<int>(std::ranges::count(tiles, tokenCode, &TileData::token));
}

// Each plan refers to its description inside `content`, which must therefore outlive the plans.
std::vector<LevelPlan> readableLevels(const Content& content) {
    std::vector<LevelPlan> plans;
    for (const Json& level : content.levels) {
        try {
            plans.emplace_back(level);
        } catch (const FormatError&) {
            continue;
        }
    }
    return plans;
}

} // namespace Lint
