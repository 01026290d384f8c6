/*
 * Turns a matrix of tiles into combinations in two passes. The first scans rows, then columns, for
 * runs of one colour, stores them in `_tmpCombinations` and counts in `_tokensRemoveMatrix` how
 * many run through each cell. The second drains that list, joins lines that share a cell, and
 * picks the special piece from the shape. `init` has to come before a check, as both kinds of
 * check use the play field, and a new check clears the combinations of the last.
 */
#include "board/matching/ColorMatcher.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"

namespace {

constexpr std::size_t STRIPED_LINE_LENGTH = 4;

Point matrixCell(const TileData& tile) {
    return {tile.matrixTileX, tile.matrixTileY};
}

bool canMatch(const TileData& tile) {
    return tile.exists && !tile.isActivated && tile.color != TokensColors::NONE;
}

/// Empties the entry of `cell`, if the line has one.
bool giveUpCell(CombinationElementData& line, Point cell) {
    for (std::optional<TileData>& tile : line.tilesData) {
        if (tile && matrixCell(*tile) == cell) {
            tile.reset();
            return true;
        }
    }
    return false;
}

/// Lines that close a ring name the closing cell twice.
void emptyRepeatedCells(CombinationTiles& tiles) {
    Grid<bool> seen{};
    for (std::optional<TileData>& tile : tiles)
        if (tile && std::exchange(seen[tile->matrixTileY][tile->matrixTileX], true))
            tile.reset();
}

// The order of the tests ranks the shapes: a row of five crossed by a column of three leaves a
// colour bomb, a four crossed by a three a foiled candy.
std::optional<SuperTokenData> superTokenOf(const CombinationElementData& element) {
    const TileData& moved = element.GetFirstJustMovedTileData();
    if (element.hasLongSide)
        return SuperTokenData{TokenTypes::COLOR_BOMB, moved.tileX, moved.tileY};
    if (element.hasCorner)
        return SuperTokenData{TokenTypes::FOILED_CANDY, element.mainTile.x, element.mainTile.y, moved.color};
    if (element.tilesData.size() == STRIPED_LINE_LENGTH) {
        // The candy's direction runs across its line: four cells in column 2 share `tileX`, which
        // gives 1, horizontal.
        const bool inColumn = element.tilesData[0]->tileX == element.tilesData[1]->tileX;
        return SuperTokenData{TokenTypes::STRIPED_CANDY, moved.tileX, moved.tileY, moved.color, inColumn ? 1 : 0};
    }
    return std::nullopt;
}

} // namespace

const TileData& CombinationElementData::GetFirstJustMovedTileData() const {
    for (const std::optional<TileData>& tile : tilesData)
        if (tile && tile->justMoved)
            return *tile;
    // The front entry is filled: a line that gave up a cell has been joined behind another, and a
    // repeated cell keeps its first entry.
    return *tilesData.front();
}

void ColorMatcher::CheckCombinations() {
    check(_playField->RebuildTileData(), true);
}

void ColorMatcher::CheckCombinations(const TileDataMatrix& tileDataMatrix) {
    check(tileDataMatrix, false);
    tokensToRemove.clear();
    for (const Point cell : _matchedCells)
        if (BasicToken* token = _playField->GetToken(cell.x, cell.y))
            tokensToRemove.push_back(token);
}

void ColorMatcher::check(const TileDataMatrix& matrix, bool live) {
    combinations.clear();
    superTokens.clear();
    _matchedCells.clear();
    _tokensRemoveMatrix = {};

    FindCombinationInRows(matrix);
    FindCombinationInColumns(matrix);
    // Read before `MakeCombinations`, which empties the list.
    haveCombinations = !_tmpCombinations.empty();
    MakeCombinations(live);
}

void ColorMatcher::FindCombinationInRows(const TileDataMatrix& matrix) {
    for (int y = 0; y < BOARD_SIZE; ++y)
        findLines(matrix, {0, y}, {1, 0});
}

void ColorMatcher::FindCombinationInColumns(const TileDataMatrix& matrix) {
    for (int x = 0; x < BOARD_SIZE; ++x)
        findLines(matrix, {x, 0}, {0, 1});
}

void ColorMatcher::findLines(const TileDataMatrix& matrix, Point start, Point step) {
    const auto tileAt = [&](int i) -> const TileData& { return matrix[start.y + step.y * i][start.x + step.x * i]; };

    for (int first = 0, end = 0; first < BOARD_SIZE; first = end) {
        end = first + 1;
        if (!canMatch(tileAt(first)))
            continue;
        // A run is taken at full length: with colours 1 1 1 1 2, `first` is 0, `end` stops at 4
        // and the next run starts there, so lines of one direction never overlap.
        while (end < BOARD_SIZE && tileAt(end).color == tileAt(first).color && canMatch(tileAt(end)))
            ++end;
        if (end - first < LevelConfig::MIN_COMBINATION_LENGTH)
            continue;

        CombinationElementData& line = _tmpCombinations.emplace_back();
        for (int i = first; i < end; ++i) {
            const TileData& tile = tileAt(i);
            // A cell on a row line and a column line reaches 2 but is listed once.
            if (_tokensRemoveMatrix[tile.matrixTileY][tile.matrixTileX]++ == 0)
                _matchedCells.push_back(tile.cell());
            line.AddTokenData(tile);
        }
    }
}

CombinationElementData ColorMatcher::ProcessCombination(std::size_t index) {
    // Taken out of the list first, so that the search below and the recursion cannot find this
    // line again.
    const CombinationTiles line = std::move(_tmpCombinations[index].tilesData);
    _tmpCombinations.erase(_tmpCombinations.begin() + static_cast<std::ptrdiff_t>(index));

    CombinationElementData element{.tilesData = line, .hasLongSide = line.size() > STRIPED_LINE_LENGTH};
    for (const std::optional<TileData>& tile : line) {
        // The count stays 2 after a join, so the emptied entry is what keeps the joined line from
        // looking for a partner at the same cell.
        if (!tile || _tokensRemoveMatrix[tile->matrixTileY][tile->matrixTileX] < 2)
            continue;
        // Set even if the other line has been taken already, as where a ring closes. With several
        // crossings, the last on this line becomes the main tile.
        element.hasCorner = true;
        element.mainTile = matrixCell(*tile);
        for (std::size_t other = 0; other < _tmpCombinations.size(); ++other) {
            if (!giveUpCell(_tmpCombinations[other], element.mainTile))
                continue;
            const CombinationElementData joined = ProcessCombination(other);
            element.tilesData.insert(element.tilesData.end(), joined.tilesData.begin(), joined.tilesData.end());
            element.hasLongSide |= joined.hasLongSide;
            // At most one row line and one column line meet in a cell, so there is no third to
            // look for.
            break;
        }
    }
    return element;
}

void ColorMatcher::MakeCombinations(bool live) {
    while (!_tmpCombinations.empty()) {
        CombinationElementData element = ProcessCombination(0);
        emptyRepeatedCells(element.tilesData);

        TokenList tokens;
        for (const std::optional<TileData>& tile : element.tilesData)
            if (live && tile)
                tokens.push_back(_playField->GetToken(tile->tileX, tile->tileY));
        const std::optional<SuperTokenData> superToken = superTokenOf(element);
        const Point finalCell =
            superToken ? Point{superToken->tileX, superToken->tileY} : element.GetFirstJustMovedTileData().cell();
        if (superToken)
            superTokens.push_back(*superToken);
        combinations.push_back(CombinationData({.tokens = std::move(tokens),
                                                .finalCell = finalCell,
                                                .superTokenData = superToken,
                                                .tilesData = std::move(element.tilesData)}));
    }
}
