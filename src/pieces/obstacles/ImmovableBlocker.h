#pragma once

#include "pieces/tokens/BasicToken.h"

#include "pieces/tokens/IReactorToken.h"

namespace Match3Core::Level::Tokens {

/// Stays in its cell until one hit, on it or next to it, removes it. The clear target under it stays.
class ImmovableBlocker : public BasicToken, public IReactorToken {
public:
    int tokenType() const override { return TokenTypes::IMMOVABLE_BLOCKER; }
    std::optional<TokenRemoveResult> Remove(const RemoveParams& hit) override;
    std::optional<TokenRemoveResult> react(float delay) override;

protected:
    void StartRemoveTween(float delay, float superDelay) override;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::ImmovableBlocker;
