/*
 * Converts cell records to and from pieces: a snapshot reduces a live piece to a token code, and
 * createTokenInitialObject expands a code into the request for a new piece. The code changes only
 * through setToken, which derives the type and both flags with it so that they cannot disagree.
 * When a record is rebuilt, CopyParamsFromToken must come before setElementsToClearTokenData,
 * because it zeroes elementToClear.
 */
#include "board/model/TileData.h"

#include "board/model/PlayFieldCodes.h"
#include "pieces/obstacles/DropDownTarget.h"
#include "pieces/obstacles/ElementToClear.h"
#include "pieces/obstacles/MultiImmovableBlocker.h"
#include "pieces/tokens/StripedCandy.h"

using namespace Match3Core::Level::Tokens;

namespace {

int entryOrNone(std::span<const int> codes, int index) {
    return index >= 0 && index < std::ssize(codes) ? codes[index] : -1;
}

int tokenCodeOf(const BasicToken& token) {
    // Types whose code depends on the piece's state are resolved here: a blocker with hp 3 takes
    // entry 2, TRIPLE_IMMOVABLE_BLOCKER. The casts are unchecked and rely on tokenType() matching
    // the class.
    switch (token.tokenType()) {
    case TokenTypes::MULTI_IMMOVABLE_BLOCKER:
        return entryOrNone(PlayFieldCodes::MULTI_BLOCKERS_CODES,
                           static_cast<const MultiImmovableBlocker&>(token).hp - 1);
    case TokenTypes::DROP_DOWN_TARGET:
        return entryOrNone(PlayFieldCodes::DROP_DOWN_TARGETS_CODES, static_cast<const DropDownTarget&>(token).viewType);
    case TokenTypes::STRIPED_CANDY:
        return static_cast<const StripedCandy&>(token).direction() == StripedCandyDirection::HORIZONTAL
                   ? PlayFieldCodes::STRIPED_HORIZONTAL
                   : PlayFieldCodes::STRIPED_VERTICAL;
    default:
        return PlayFieldCodes::getTokenCodeByTokenType(token.tokenType());
    }
}

} // namespace

TileData TileData::Copy(const TileData& origin) {
    TileData copy = origin;
    copy.isActivated = false;
    copy.matrixTileX = 0;
    copy.matrixTileY = 0;
    return copy;
}

TileData TileData::CreateFromToken(const BasicToken* token) {
    TileData data;
    data.CopyParamsFromToken(token);
    return data;
}

void TileData::CopyParamsFromToken(const BasicToken* token) {
    exists = token != nullptr;
    // Without a piece only these fields are reset; the coordinates and the layer codes keep their
    // earlier values.
    if (!token) {
        isActivated = false;
        color = TokensColors::NONE;
        setToken(-1);
        return;
    }
    elementToClear = 0;
    spawnPlace = 0;
    coverBlocker = token->blocked() ? PlayFieldCodes::TOKEN_BLOCKER : PlayFieldCodes::NO_BLOCKER;
    color = token->color();
    isActivated = token->activated();
    justMoved = token->justMoved;
    tileX = token->tileX;
    tileY = token->tileY;
    setToken(tokenCodeOf(*token));
}

void TileData::setElementsToClearTokenData(const ElementToClear* clearTarget) {
    elementToClear = clearTarget ? PlayFieldCodes::getTokenCodeByTokenType(clearTarget->tokenType()) : 0;
    // The code above depends on the type alone, so the thickness is kept here: hp 1 gives 1, hp 2
    // or more gives 2.
    elementToClearType = !clearTarget ? 0 : clearTarget->hp < 2 ? 1 : 2;
}

void TileData::setToken(int code) {
    using namespace PlayFieldCodes;
    // The derived fields depend on the code alone, so an equal code leaves nothing to recompute;
    // the member defaults already match code 0.
    if (code == _token)
        return;
    _token = code;
    _tokenType =
        ArrayContains(DROP_DOWN_TARGETS_CODES, code) ? TokenTypes::DROP_DOWN_TARGET : getTokenTypeByTokenCode(code);
    _isSolid = ArrayContains(SOLID_TOKENS_CODES, code);
    _isColored = ArrayContains(COLORED_TOKEN_TYPES, code);
}

std::optional<TokenParams> TileData::createTokenInitialObject(int x, int y, int defaultColor, TokenParams param) const {
    using namespace PlayFieldCodes;
    if (_token == NO_TOKEN)
        return std::nullopt;

    param.tileX = x == -1 ? tileX : x;
    param.tileY = y == -1 ? tileY : y;
    param.blocked = coverBlocker;
    // A spawner's _tokenType is NONE, so its type is set by hand; a tornado leaves the tokenType
    // that the caller put into param.
    if (_token == BLOCKER_SPAWNER)
        param.tokenType = TokenTypes::BLOCKER_SPAWNER;
    else if (_token != TORNADO_BLOCKER)
        param.tokenType = _tokenType;
    if (_isColored)
        param.color = color == TokensColors::NONE ? defaultColor : color;

    if (_tokenType == TokenTypes::MULTI_IMMOVABLE_BLOCKER)
        param.hp = _token - SINGLE_IMMOVABLE_BLOCKER + 1;
    else if (_tokenType == TokenTypes::STRIPED_CANDY)
        param.direction = _token == STRIPED_HORIZONTAL ? 1 : 0;
    else if (_tokenType == TokenTypes::DROP_DOWN_TARGET)
        param.viewType = _token - DROP_DOWN_TARGET0;
    return param;
}

TileDataMatrix Utils::CopyTileDataMatrix(const TileDataMatrix& origin) {
    TileDataMatrix copy = origin;
    // The plain copy brings activation and snapshot position along, so each cell goes through Copy
    // to reset them.
    for (auto& row : copy)
        for (TileData& cell : row)
            cell = TileData::Copy(cell);
    return copy;
}
