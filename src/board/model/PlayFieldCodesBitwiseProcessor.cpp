/*
 * Cuts a packed integer into the fields of a TileData by shift and mask. The layout depends on the
 * static decodingType, so SetDecodingType must run before the cells of a level with another
 * protocol are decoded.
 */
#include "board/model/PlayFieldCodesBitwiseProcessor.h"

#include "board/model/PlayFieldCodes.h"

#include <algorithm>

namespace {

// The code 0x3011 splits into tile kind 1, token code 1 and colour field 3.
int field(int code, int firstBit, int bitCount) {
    return static_cast<int>((static_cast<unsigned>(code) >> firstBit) & ((1u << bitCount) - 1));
}

} // namespace

void PlayFieldCodesBitwiseProcessor::SetDecodingType(float fType) {
    // Single precision is part of the format: it makes 1.1 type 1, and both 1.2 and 1.3 type 2.
    const float type = (fType - 1.0f) * 10.0f;
    // The clamp keeps the cast defined, as a float beyond the range of int must not be converted.
    decodingType = static_cast<int>(std::min(1000.0f, std::max(-1000.0f, type)));
}

TileData PlayFieldCodesBitwiseProcessor::GetCellDataFromCode(int code, int tileX, int tileY) {
    const bool wideSpawnPlace = decodingType == 1;
    const int tileKind = field(code, 0, 4);
    const int colorField = field(code, 12, 4);

    TileData cell;
    cell.moving = tileKind == PlayFieldCodes::MOVING_TILE;
    cell.exists = cell.moving || tileKind == PlayFieldCodes::STATIC_TILE;
    cell.setToken(field(code, 4, 8));
    // Field 0 means no colour, as 0 - 1 is NONE; 1 to 7 give 0 to 6, and larger values are NONE
    // too.
    cell.color = colorField <= TokensColors::COUNT ? colorField - 1 : TokensColors::NONE;
    cell.elementToClear = field(code, 16, 4);
    cell.spawnPlace = field(code, 20, wideSpawnPlace ? 8 : 4);
    cell.coverBlocker = field(code, wideSpawnPlace ? 28 : 24, 4);
    cell.tileX = tileX;
    cell.tileY = tileY;
    return cell;
}
