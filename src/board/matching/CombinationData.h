#pragma once

#include "board/matching/CombinationTypes.h"
#include "board/matching/SuperTokenData.h"
#include "board/model/TileData.h"

#include <optional>
#include <vector>

/// The cells of a combination. Where two lines were joined, one of them holds an empty entry for the shared cell.
using CombinationTiles = std::vector<std::optional<TileData>>;

/// One scored removal.
class CombinationData {
public:
    struct Params {
        TokenList tokens{};
        std::optional<Point> finalCell{};
        float delay = 0;
        int type = CombinationTypes::UNDEFINED;
        std::optional<SuperTokenData> superTokenData{};
        int clearTargetsRemoved = 0;
        int multiplier = 1;
        /// Taken from the pieces when empty.
        CombinationTiles tilesData{};
    };

    explicit CombinationData(Params params);
    /// One piece, removed in its own cell.
    static CombinationData single(BasicToken& token, float delay, int multiplier = 1,
                                  int type = CombinationTypes::UNDEFINED);

    int type;
    /// Seconds until the removal shows.
    float delay;
    /// Empty for a combination found on a snapshot.
    TokenList tokens;
    CombinationTiles tilesData;
    int multiplier;
    std::optional<SuperTokenData> superTokenData;
    std::optional<Point> finalCell;
    int clearTargetsRemoved;
    int timeBombsActivated = 0;

private:
    void defineTypeFromTokens();
    void DefineCombinationType();
};

using CombinationList = std::vector<CombinationData>;
