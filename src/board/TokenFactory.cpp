/*
 * Hands out the pieces of a board from pools, one for each type in a fixed list, and builds cover
 * views anew on request. `Init` registers the pools, so it has to run before a piece can be asked
 * for. A piece then comes from the pool of its type and has its mask set to match the request
 * before the caller gets it.
 */
#include "board/TokenFactory.h"

#include "level/LevelConfig.h"
#include "pieces/tokens/BasicToken.h"
#include "pieces/views/PieceViews.h"
#include "platform/render/PlaneClip.h"

namespace {

using namespace TokenTypes;

constexpr int POOLED_TYPES[] = {SIMPLE_CANDY,
                                STRIPED_CANDY,
                                FOILED_CANDY,
                                COLOR_BOMB,
                                CLEAR_TARGET,
                                IMMOVABLE_BLOCKER,
                                MULTI_IMMOVABLE_BLOCKER,
                                DROP_DOWN_TARGET,
                                STRIPED_MAKER,
                                BLOCKER_REMOVER,
                                TOMMY_GUN_BULLET,
                                MOVABLE_BLOCKER,
                                EXTRA_TIME_CANDY,
                                GROWING_IMMOVABLE_BLOCKER,
                                TIME_BOMB};

/// Cuts the piece off outside the board and above the top edge of its row, or not at all.
void maskToBoard(BasicToken& token, bool masked, int row) {
    // A pooled piece keeps the clip of its last life.
    PlaneClip* clip = token.object().get<PlaneClip>();
    // A piece that never wore a clip needs none to be drawn whole.
    if (!clip && !masked)
        return;
    if (!clip)
        clip = &token.object().add<PlaneClip>();
    clip->setEnabled(masked);
    const Vec2 half(LevelConfig::TILE_WIDTH / 2, LevelConfig::TILE_HEIGHT / 2);
    // Rows count downwards while world y grows upwards, so the top edge is the row's centre plus
    // half a tile, and the bottom edge the last row's centre minus half.
    const Vec2 topLeft = Vec2(BasicToken::cellPosition({0, row})) + Vec2(-half.x, half.y);
    const Vec2 bottomRight = Vec2(BasicToken::cellPosition({BOARD_SIZE - 1, BOARD_SIZE - 1})) + Vec2(half.x, -half.y);
    clip->rect = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

} // namespace

void TokenFactory::Init() {
    for (const int type : POOLED_TYPES)
        _tokensPool.AddPool(type, [type]() -> PoolObject& { return makeTokenView(type); });
}

BasicToken* TokenFactory::MakeElementFromObject(const RecycleParams& param) {
    auto* token = static_cast<BasicToken*>(_tokensPool.GetObjectByType(param.type, param));
    // Also called for an unmasked request, to switch off a clip left on by an earlier use.
    if (token)
        maskToBoard(*token, param.param.masked, param.tileY);
    return token;
}

SceneObject* TokenFactory::MakeObject(const RecycleParams& param) const {
    const bool isCover = param.type == TOKEN_MARMALADE_BLOCKER || param.type == TOKEN_BLOCKER;
    return isCover ? &makeCoverView(param.type) : nullptr;
}
