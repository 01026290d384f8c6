#pragma once

#include "pieces/tokens/SolidToken.h"

#include "pieces/tokens/StripedCandyDirection.h"

namespace Match3Core::Level::Tokens {

/// Sweeps its row or its column when it is removed.
class StripedCandy final : public SolidToken {
public:
    void Recycle(const RecycleParams& recycleParams) override;
    int tokenType() const override { return TokenTypes::STRIPED_CANDY; }
    /// A `StripedCandyDirection`.
    int direction() const { return _direction; }
    void setDirection(int value);

    std::optional<TokenRemoveResult> Remove(const RemoveParams& hit) override;
    BasicToken* CreateDublicateView(TokenParams param = {}) override;

    /// A candy that flies to a goal sets off from where it vanished.
    void onEnable() override {}

    /// Set by the template.
    SpriteRenderer* stripes = nullptr;

private:
    void StartRemoveTween(float delay, float superDelay) override;
    void finishRemoving() override;
    void tokensRemovedHandler();

    int _direction = StripedCandyDirection::VERTICAL;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::StripedCandy;
