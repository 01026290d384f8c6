/*
 * Declares a blocker that differs from its base only in its type, its appearance on creation and
 * its removal sound; hits and reactions are inherited unchanged.
 */
#pragma once

#include "pieces/obstacles/ImmovableBlocker.h"

namespace Match3Core::Level::Tokens {

/// Chocolate: the fixed blocker that the `GrowingBlockerProcessor` spreads.
class GrowingImmovableBlocker final : public ImmovableBlocker {
public:
    void Recycle(const RecycleParams& recycleParams) override;
    int tokenType() const override { return TokenTypes::GROWING_IMMOVABLE_BLOCKER; }

private:
    void StartRemoveTween(float delay, float superDelay) override;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::GrowingImmovableBlocker;
