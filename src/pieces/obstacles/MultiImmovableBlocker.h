#pragma once

#include "pieces/tokens/BasicToken.h"

#include "pieces/tokens/IReactorToken.h"

namespace Match3Core::Level::Tokens {

/// A fixed blocker of one to five layers. It loses at most one in a wave of removals.
class MultiImmovableBlocker final : public BasicToken, public IReactorToken {
public:
    void Recycle(const RecycleParams& recycleParams) override;
    int tokenType() const override { return TokenTypes::MULTI_IMMOVABLE_BLOCKER; }
    std::optional<TokenRemoveResult> Remove(const RemoveParams& hit) override;
    std::optional<TokenRemoveResult> react(float delay) override;

    /// The layers left.
    int hp = 1;

private:
    void StartRemoveTween(float delay, float superDelay) override;
    void RemoveAnimationOverHandler() override;
    void CreateLayers();
    void _StartRemove();

    /// Those above the base, the top one last.
    std::vector<Ref<Animator>> layers;
    bool removing = false;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::MultiImmovableBlocker;
