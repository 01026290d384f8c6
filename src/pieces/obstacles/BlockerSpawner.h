#pragma once

#include "pieces/tokens/BasicToken.h"

class IBlockerSpawner {
public:
    virtual ~IBlockerSpawner() = default;
    virtual void startSpawnEffect(int tileShiftX, int tileShiftY) = 0;
    virtual void stopAnimation() = 0;
};

namespace Match3Core::Level::Tokens {

/// A fixed feature next to which chocolate grows. Nothing removes it.
class BlockerSpawner final : public BasicToken {
public:
    int tokenType() const override { return TokenTypes::BLOCKER_SPAWNER; }
    std::optional<TokenRemoveResult> Remove(const RemoveParams& /*hit*/) override { return std::nullopt; }

    /// Takes the offset from the spawner to the new chocolate.
    void startSpawnAnimation(int tileShiftX, int tileShiftY) {
        if (blockerSpawnerView)
            blockerSpawnerView->startSpawnEffect(tileShiftX, tileShiftY);
    }

    Ref<IBlockerSpawner> blockerSpawnerView;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::BlockerSpawner;
