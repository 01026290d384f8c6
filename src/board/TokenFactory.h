#pragma once

#include "board/model/RecycleParams.h"
#include "board/model/TokenList.h"
#include "services/pool/PoolManager.h"

/// Makes the pieces of one board, with one pool for each type.
class TokenFactory final : public Component {
public:
    void Init();

    bool canMake(int tokenType) const { return _tokensPool.HasPoolWithType(tokenType); }
    /// A piece that is set up but not placed on the board; null for a type without a pool. A masked piece is drawn
    /// only inside the board and below the top edge of its cell, so that it seems to come out of the board's frame;
    /// its fall lifts the mask once it is wholly inside.
    BasicToken* MakeElementFromObject(const RecycleParams& param);
    /// A new cover view for `TOKEN_BLOCKER` or `TOKEN_MARMALADE_BLOCKER`; null for any other type.
    SceneObject* MakeObject(const RecycleParams& param) const;

private:
    PoolManager _tokensPool;
};
