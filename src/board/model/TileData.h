#pragma once

#include "board/model/Grid.h"
#include "board/model/Point.h"
#include "board/model/RecycleParams.h"
#include "board/model/TokenList.h"
#include "board/model/TokenTypes.h"
#include "board/model/TokensColors.h"

#include <optional>

/// The value record of one cell: decoded from a level, or a snapshot of the live board for the searches.
class TileData {
public:
    /// Decoded from a level: the cell has a tile. Rebuilt from the live board: a piece stands on it.
    bool exists = false;
    bool moving = false;
    bool isActivated = false;
    bool justMoved = false;

    // The layers, as codes of `PlayFieldCodes`.
    int elementToClear = 0;
    int spawnPlace = 0;
    int coverBlocker = 0;
    /// The level's colour index when freshly decoded; a view colour once the set-up has chosen the colours.
    int color = TokensColors::NONE;

    /// 0 no clear target, 1 one layer, 2 more.
    int elementToClearType = 0;
    /// The cell the record describes. A trial swap moves the record and changes only `matrixTileX` and `matrixTileY`.
    int tileX = 0;
    int tileY = 0;
    int matrixTileX = 0;
    int matrixTileY = 0;

    /// A copy that is not activated and not placed in a snapshot.
    static TileData Copy(const TileData& origin);
    static TileData CreateFromToken(const BasicToken* token);
    void CopyParamsFromToken(const BasicToken* token);
    void setElementsToClearTokenData(const ElementToClear* clearTarget);

    int token() const { return _token; }
    void setToken(int code);
    int tokenType() const { return _tokenType; }
    bool isSolid() const { return _isSolid; }
    bool isColored() const { return _isColored; }
    Point cell() const { return {tileX, tileY}; }

    /// `param` completed with all that this cell says of its piece; none for a cell without a token code.
    /// A coordinate of -1 stands for the record's own, and the record's colour wins over `defaultColor`.
    std::optional<TokenParams> createTokenInitialObject(int x, int y, int defaultColor, TokenParams param) const;

private:
    int _token = 0;
    int _tokenType = TokenTypes::NONE;
    bool _isSolid = false;
    bool _isColored = false;
};

using TileDataMatrix = Grid<TileData>;

namespace Utils {
TileDataMatrix CopyTileDataMatrix(const TileDataMatrix& origin);
} // namespace Utils
