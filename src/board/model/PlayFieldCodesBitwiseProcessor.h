#pragma once

#include "board/model/TileData.h"

/// Unpacks the cell codes of a level description. From bit 0 up a code holds the tile kind (4 bits), the token code
/// (8), the colour (4), the clear target (4), the spawn place (8 with protocol 1.1, else 4) and the cover (4).
class PlayFieldCodesBitwiseProcessor {
public:
    static inline int decodingType = 1;

    /// Selects the layout from a level's "protocol" for every later decode.
    static void SetDecodingType(float fType);
    static TileData GetCellDataFromCode(int code, int tileX, int tileY);
};
