/*
 * Checks how a packed cell code is taken apart and what piece comes out of it. The decode helper
 * first selects the protocol and then reads the code for the fixed cell 2, 3; one test compares
 * protocols, the other goes on to the parameters a token is created from.
 */
#include "board/model/PlayFieldCodes.h"
#include "board/model/PlayFieldCodesBitwiseProcessor.h"
#include "support/Found.h"

#include <gtest/gtest.h>

namespace {

// The decoding type is set through a static call and outlasts it, so it is set anew before every
// code.
TileData decode(float protocol, int code) {
    PlayFieldCodesBitwiseProcessor::SetDecodingType(protocol);
    return PlayFieldCodesBitwiseProcessor::GetCellDataFromCode(code, 2, 3);
}

TEST(CellCodes, TheProtocolChoosesWhereSpawnPlaceAndCoverLie) {
    // The same code reads differently by protocol: 0x01000011 is spawn place 16 under 1.1 but
    // cover 1 under 1.0. Under protocol 0, the f in 0x02f00011 gives spawn place 15 and the 2
    // above it the cover.
    const struct {
        float protocol;
        int code, spawnPlace, cover;
    } cases[] = {
        {1.1f, 0x01000011, 16, 0}, {1.1f, 0x20100011, 1, 2}, {1.0f, 0x01000011, 0, 1},
        {1.2f, 0x20100011, 1, 0},  {1.3f, 0x02000011, 0, 2}, {0.f, 0x02f00011, 15, 2},
    };
    for (const auto& each : cases) {
        const TileData cell = decode(each.protocol, each.code);
        EXPECT_EQ(cell.spawnPlace, each.spawnPlace) << each.protocol << " " << each.code;
        EXPECT_EQ(cell.coverBlocker, each.cover) << each.protocol << " " << each.code;
    }
}

TEST(CellCodes, ACodeBecomesTheParametersOfItsPiece) {
    const TileData striped = decode(1.1f, 0x200130c2);
    EXPECT_TRUE(striped.exists && striped.moving && striped.isSolid() && striped.isColored());
    EXPECT_EQ(striped.elementToClear, PlayFieldCodes::CLEAR_TARGET_SINGLE);
    // The position in the result is the 2, 3 given when decoding, not the -1, -1 passed here.
    const TokenParams param = striped.createTokenInitialObject(-1, -1, 5, {.explosionTurns = 7}).value();
    EXPECT_EQ(std::tie(param.tokenType, param.tileX, param.tileY, param.color, param.direction, param.blocked),
              std::tuple(TokenTypes::STRIPED_CANDY, 2, 3, 2, 1, PlayFieldCodes::MARMELADE));
    EXPECT_EQ(param.explosionTurns, 7);

    EXPECT_EQ(found(decode(1.1f, 0x081).createTokenInitialObject(0, 0, -1, {})).hp, 4);
    EXPECT_EQ(found(decode(1.1f, 0x151).createTokenInitialObject(0, 0, -1, {})).viewType, 1);
    // A code may yield no parameters at all, so the result has to be tested before use.
    EXPECT_FALSE(decode(1.1f, 0x001).createTokenInitialObject(0, 0, -1, {}));
    EXPECT_FALSE(decode(1.1f, 0x013).exists);
    EXPECT_EQ(decode(1.1f, 0x8011).color, TokensColors::NONE) << "there is no eighth colour";
}

} // namespace
