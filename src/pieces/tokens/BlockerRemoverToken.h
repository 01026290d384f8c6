#pragma once

#include "pieces/tokens/SolidToken.h"

namespace Match3Core::Level::Tokens {

/// Announces itself when it is removed; at the end of the turn the `BlockerRemoverProcessor` shoots for it.
class BlockerRemoverToken final : public SolidToken {
public:
    void Recycle(const RecycleParams& recycleParams) override;
    int tokenType() const override { return TokenTypes::BLOCKER_REMOVER; }
    /// It never stays marked as removed, but it takes one hit: the first announces it, later ones are refused. It
    /// scores that hit itself, with the hit's multiplier, so that no remover scores it again; the jelly under it is
    /// scored by the removal that hit it, as any piece's is.
    std::optional<TokenRemoveResult> Remove(const RemoveParams& hit) override;
    bool HandleTurnComplete() override { return activated(); }

    /// The merge that consumed it, which decides what its shots do.
    int mergeType = MergeTypes::NONE;

private:
    void StartRemoveTween(float delay, float superDelay) override;
    void StartMergeTween(Point mergeToPoint) override;
    /// Three shots leave the screen towards the guns.
    void MakeBullets();
    /// A hit has been taken that was more than its cover's: its volley is called.
    bool hitTaken = false;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::BlockerRemoverToken;
