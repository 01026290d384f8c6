#pragma once

#include "pieces/tokens/SolidToken.h"

namespace Match3Core::Level::Tokens {

/// Has no colour. When it is hit, it removes every piece of the most frequent colour; swapped, it merges instead.
class ColorBomb final : public SolidToken {
public:
    /// Seconds that the pins have before the first victim goes.
    static constexpr float FIRST_VICTIM_DELAY = 2;
    static constexpr int SCORE_MULTIPLIER = 10;

    /// Seconds from one victim to the next.
    static float victimInterval();
    /// Removes `victims` one after another, and answers their score.
    static CombinationList removeVictims(TokenRemover& remover, const TokenList& victims, float delay);
    static void throwPins(Vec3 from, const TokenList& victims, int pinColor, float delay);

    void Recycle(const RecycleParams& recycleParams) override;
    int tokenType() const override { return TokenTypes::COLOR_BOMB; }
    void setColor(int /*value*/) override {}

    std::optional<TokenRemoveResult> Remove(const RemoveParams& hit) override;
    bool HandleTurnComplete() override;

private:
    /// False when there was nothing to remove. It scores itself and its victims.
    bool fire(const RemoveParams& hit);
    void tokensRemovedHandler();

    bool firing = false;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::ColorBomb;
