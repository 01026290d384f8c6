#pragma once

#include "board/matching/CombinationData.h"

class PlayField;

/// A line, or several crossing lines joined, while a check runs.
struct CombinationElementData {
    CombinationTiles tilesData{};
    bool hasCorner = false;
    /// It holds a straight line of five or more.
    bool hasLongSide = false;
    /// The crossing cell, when `hasCorner`.
    Point mainTile{};

    void AddTokenData(const TileData& tile) { tilesData.emplace_back(tile); }
    /// The first cell that the swap moved, else the first cell.
    const TileData& GetFirstJustMovedTileData() const;
};

/// Finds the lines of three or more of one colour, joins those that cross, and says which special piece each leaves.
class ColorMatcher {
public:
    void init(PlayField& playField) { _playField = &playField; }

    /// Checks the live board: the combinations carry the pieces to remove.
    void CheckCombinations();
    /// Checks a snapshot: the combinations carry only cells.
    void CheckCombinations(const TileDataMatrix& tileDataMatrix);

    // The results of the last check. Row lines come before column lines.
    bool haveCombinations = false;
    CombinationList combinations;
    std::vector<SuperTokenData> superTokens;
    /// The live pieces on the matched cells of the last snapshot checked.
    TokenList tokensToRemove;

private:
    void check(const TileDataMatrix& matrix, bool live);
    void FindCombinationInRows(const TileDataMatrix& matrix);
    void FindCombinationInColumns(const TileDataMatrix& matrix);
    void findLines(const TileDataMatrix& matrix, Point start, Point step);
    CombinationElementData ProcessCombination(std::size_t index);
    void MakeCombinations(bool live);

    PlayField* _playField = nullptr;
    /// How many lines run through each cell.
    Grid<int> _tokensRemoveMatrix{};
    std::vector<Point> _matchedCells;
    std::vector<CombinationElementData> _tmpCombinations;
};
