#include "board/TokenFactory.h"

#include "pieces/tokens/BasicToken.h"
#include "pieces/views/PieceViews.h"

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

} // namespace

void TokenFactory::Init() {
    for (const int type : POOLED_TYPES)
        _tokensPool.AddPool(type, [type]() -> PoolObject& { return makeTokenView(type); });
}

BasicToken* TokenFactory::MakeElementFromObject(const RecycleParams& param) {
    return static_cast<BasicToken*>(_tokensPool.GetObjectByType(param.type, param));
}

SceneObject* TokenFactory::MakeObject(const RecycleParams& param) const {
    const bool isCover = param.type == TOKEN_MARMALADE_BLOCKER || param.type == TOKEN_BLOCKER;
    return isCover ? &makeCoverView(param.type) : nullptr;
}
