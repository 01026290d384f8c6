/*
 * Keeps a level's live pieces in cell matrices and answers questions about them by cell. Pieces
 * enter through AddToken, which makes them, stores them and listens for their disposal;
 * SetTokensMatrixTile also drops the selection when the selected piece's cell is written. Two
 * range checks run through the code: pieces may also stand in rows above the board, while tiles,
 * portals and clear targets are looked up on the board alone. RebuildTileData copies the board
 * into a snapshot that does not follow later changes.
 */
#include "board/PlayField.h"

#include "board/TokenFactory.h"
#include "board/moves/MovesFinder.h"
#include "board/spawning/TokenSpawner.h"
#include "board/tiles/MovingBlock.h"
#include "level/LevelConfig.h"
#include "pieces/obstacles/ElementToClear.h"
#include "pieces/tokens/SolidToken.h"

namespace {

bool isOnOrAboveBoard(int x, int y) {
    return x >= PlayField::TILE_X_MIN && x <= PlayField::TILE_X_MAX && y >= PlayField::TILE_Y_MIN &&
           y <= PlayField::TILE_Y_MAX;
}

} // namespace

// Defined here, where the types that the header only declares are complete, as its unique_ptr
// members need.
PlayField::PlayField() = default;
PlayField::~PlayField() = default;

BasicToken* PlayField::GetToken(int tileX, int tileY) const {
    return isOnOrAboveBoard(tileX, tileY) ? _tokensMatrix[{tileX, tileY}] : nullptr;
}

SolidToken* PlayField::getSolidToken(int tileX, int tileY) const {
    BasicToken* token = GetToken(tileX, tileY);
    return token ? token->asSolid() : nullptr;
}

ElementToClear* PlayField::GetElementToClear(int tileX, int tileY) const {
    return isOnBoard(tileX, tileY) ? _clearTargetsMatrix[tileY][tileX] : nullptr;
}

BasicToken* PlayField::GetOverheadElement(int tileX, int tileY) const {
    return isOnBoard(tileX, tileY) ? _overheadElementsMatrix[tileY][tileX] : nullptr;
}

bool PlayField::holds(const BasicToken& token) const {
    return GetToken(token.tileX, token.tileY) == &token;
}

void PlayField::SetTokensMatrixTile(int tileX, int tileY, BasicToken* value) {
    if (!isOnOrAboveBoard(tileX, tileY))
        return;
    // Writing the selected piece into its own cell again also ends the selection, since only the
    // previous content is compared.
    const BasicToken* previous = std::exchange(_tokensMatrix[{tileX, tileY}], value);
    if (_selectedToken && previous == _selectedToken)
        setSelectedToken(nullptr);
}

void PlayField::setElementToClear(int tileX, int tileY, ElementToClear* value) {
    if (isOnBoard(tileX, tileY))
        _clearTargetsMatrix[tileY][tileX] = value;
}

void PlayField::RemoveTokenInTile(int tileX, int tileY, bool kill, float delay) {
    BasicToken* token = GetToken(tileX, tileY);
    if (token && kill)
        token->KillWithDelay(delay);
    // The cell is emptied at once even when the piece dies later, so it can be refilled during the
    // delay. The piece stays in _tokens.
    SetTokensMatrixTile(tileX, tileY, nullptr);
}

void PlayField::SwapElements(int x1, int y1, int x2, int y2) {
    // Neither cell is range-checked, so both must lie in the matrix. The pieces keep their old
    // tileX and tileY, and holds() fails for them until the caller updates those.
    std::swap(_tokensMatrix[{x1, y1}], _tokensMatrix[{x2, y2}]);
}

void PlayField::SetTileBase(int tileX, int tileY, int value) {
    if (isOnBoard(tileX, tileY))
        _gridMap[{tileX, tileY}] = value;
}

bool PlayField::hasTile(int tileX, int tileY) const {
    // NOT_EMPTY is 0 and marks a cell without a tile; EMPTY and EMPTY_PHANTOM both count as having
    // one.
    return isOnBoard(tileX, tileY) && _gridMap[{tileX, tileY}] != TileBaseTypes::NOT_EMPTY;
}

bool PlayField::hasStaticTile(int tileX, int tileY) const {
    return isOnBoard(tileX, tileY) && _tilesMap[tileY][tileX];
}

bool PlayField::hasSpawner(int tileX, int tileY) const {
    return isOnBoard(tileX, tileY) && _spawnersMatrix[{tileX, tileY}];
}

bool PlayField::IsTileEmpty(int tileX, int tileY) const {
    // hasTile comes first because it also keeps the index on the board.
    return hasTile(tileX, tileY) && !_tokensMatrix[{tileX, tileY}];
}

bool PlayField::isDropDownExit(int tileX, int tileY) const {
    return isOnBoard(tileX, tileY) && _dropDownExitsMatrix[tileY][tileX];
}

std::optional<Point> PlayField::GetPortalIn(int tileX, int tileY) const {
    return isOnBoard(tileX, tileY) ? _portalInMatrix[{tileX, tileY}] : std::nullopt;
}

std::optional<Point> PlayField::GetLowerTile(int tileX, int tileY) const {
    if (!IsTileInsidePlayField(tileX, tileY, true))
        return std::nullopt;
    // A portal wins over the cell below: from (3, 2) the answer is (5, 6) if a portal leads there,
    // otherwise (3, 3). From the bottom row it is a cell off the board.
    return GetPortalIn(tileX, tileY).value_or(Point{tileX, tileY + 1});
}

// It always gives a point, even one outside the matrix; GetToken answers null for such a cell.
Point PlayField::getUpperTile(int tileX, int tileY) const {
    const Point above{tileX, tileY - 1};
    return isOnBoard(tileX, tileY) ? _portalOutMatrix[{tileX, tileY}].value_or(above) : above;
}

bool PlayField::IsTileInsidePlayField(int tileX, int tileY, bool bigMatrix) {
    if (!bigMatrix)
        return isOnBoard(tileX, tileY);
    // The row just below the board is checked as if it were the bottom row, which lets it pass.
    return isOnOrAboveBoard(tileX, tileY == TILE_Y_MAX + 1 ? TILE_Y_MAX : tileY);
}

Vec3 PlayField::TileToGlobal(int tileX, int tileY) const {
    return tokensContainer->transformPoint(BasicToken::cellPosition({tileX, tileY}));
}

Point PlayField::globalToTile(Vec3 position) const {
    const Vec3 local = tokensContainer->inverseTransformPoint(position);
    // Rows count downwards while local y grows upwards, hence the minus: 2.4 widths right and 3.6
    // heights down give cell (2, 4). The result is not limited to the board.
    return {math::roundToInt(local.x / LevelConfig::TILE_WIDTH), math::roundToInt(-local.y / LevelConfig::TILE_HEIGHT)};
}

const TileDataMatrix& PlayField::RebuildTileData() {
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            TileData& tile = _tileDataMatrix[y][x];
            tile.CopyParamsFromToken(_tokensMatrix[{x, y}]);
            tile.setElementsToClearTokenData(_clearTargetsMatrix[y][x]);
            // Written after the copy, so that each entry names its own cell whatever the piece, or
            // its absence, left there.
            tile.tileX = tile.matrixTileX = x;
            tile.tileY = tile.matrixTileY = y;
        }
    }
    return _tileDataMatrix;
}

const TileData* PlayField::GetTileDataFromMatrix(int tileX, int tileY) const {
    return isOnBoard(tileX, tileY) ? &_tileDataMatrix[tileY][tileX] : nullptr;
}

BasicToken* PlayField::AddToken(int tokenType, int tileX, int tileY, int color, bool blocked, bool activated,
                                const TokenParams& param) {
    BasicToken* token =
        tokenFactory->MakeElementFromObject({tokenType, tileX, tileY, this, color, blocked, activated, param});
    // Done before the null check, so a type that yields no piece still clears the cell.
    SetTokensMatrixTile(tileX, tileY, token);
    if (!token)
        return nullptr;

    token->touchEnabled = _elementsTouchEnabled;
    onTokenAdded(token);
    // A piece that comes back from its pool may be listed already, and must not be listed twice.
    if (std::find(_tokens.begin(), _tokens.end(), token) == _tokens.end())
        _tokens.push_back(token);
    token->onDispose.add(this, &PlayField::TokenDisposeHandler);
    return token;
}

BasicToken* PlayField::AddTokenFromObject(const TokenParams& obj) {
    return AddToken(obj.tokenType, obj.tileX, obj.tileY, obj.color, false, false, obj);
}

void PlayField::TokenDisposeHandler(BasicToken* token) {
    // Undoes the subscription made in AddToken, so that a reused piece does not report its removal
    // twice.
    token->onDispose.remove(this, &PlayField::TokenDisposeHandler);
    onTokenRemoved(token);
}
