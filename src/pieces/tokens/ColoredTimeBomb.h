#pragma once

#include "pieces/tokens/SolidToken.h"

class Text;

namespace Match3Core::Level::Tokens {

/// Counts the turns down, and loses the level at 0 unless it is removed before.
class ColoredTimeBomb final : public SolidToken {
public:
    void Recycle(const RecycleParams& recycleParams) override;
    int tokenType() const override { return TokenTypes::TIME_BOMB; }
    int explosionTurns() const { return _explosionTurns; }
    void setExplosionTurns(int turns);

    /// One turn has passed.
    void subTimer();
    void freezeBomb(int turnCount);
    BasicToken* CreateDublicateView(TokenParams param = {}) override;

    void update() override;

    /// Set by the template. Its parent is what pulses.
    Text* turnCountText = nullptr;

private:
    void _StartRemoveTween() override;
    void illuminateBomb();
    void RemoveAnimation();

    int _explosionTurns = 0;
    bool bombIsAnimated = false;
    bool textAnimated = false;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::ColoredTimeBomb;
