#pragma once

#include "pieces/tokens/SolidToken.h"

namespace Match3Core::Level::Tokens {

/// Licorice: it falls and swaps like a candy, goes with a hit next to it, and stops a striped candy's sweep.
class MovableBlocker final : public SolidToken {
public:
    int tokenType() const override { return TokenTypes::MOVABLE_BLOCKER; }
    bool isFreeCandy() const override { return false; }
    bool canRemoveClearTarget() const override { return false; }
    bool stopsStriped() const override { return true; }
    std::optional<TokenRemoveResult> Remove(const RemoveParams& hit) override;
    std::optional<TokenRemoveResult> react(float delay) override;

private:
    void StartRemoveTween(float delay, float superDelay) override;
    void _StartRemoveTween() override;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::MovableBlocker;
