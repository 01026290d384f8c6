#pragma once

#include "pieces/tokens/SolidToken.h"

namespace Match3Core::Level::Tokens {

/// Blasts the cells around it and leaves an armed copy of itself, which blasts again when the cascade has ended.
class FoiledCandy final : public SolidToken {
public:
    void Recycle(const RecycleParams& recycleParams) override;
    int tokenType() const override { return TokenTypes::FOILED_CANDY; }
    /// An armed candy is immune until its activation pass.
    void setActivated(bool value) override;
    void forbidActivation() { availableActivate = false; }

    std::optional<TokenRemoveResult> Remove(const RemoveParams& hit) override;
    bool HandleTurnComplete() override;

    /// Blasts a circle of radius 2 in place of the 3 by 3 block.
    bool bigBomb = false;

private:
    void StartRemoveTween(float delay, float superDelay) override;
    void finishRemoving() override;

    std::vector<Point> blastCells() const;
    /// Each victim's score carries the jelly under it.
    void blast(float delay);
    void leaveArmedCopy(float delay);
    void addExplosionEffect(float delay);
    void checkRemoveComplete();
    void DisableView();

    bool availableActivate = true;
    bool availableSecondExplose = true;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::FoiledCandy;
