#pragma once

#include "pieces/tokens/SolidToken.h"

class Text;

namespace Match3Core::Level::Tokens {

/// Adds seconds to a timed level when it is hit.
class ExtraTimeColoredToken final : public SolidToken {
public:
    static constexpr int bonusTime = 5;

    void Recycle(const RecycleParams& recycleParams) override;
    int tokenType() const override { return TokenTypes::EXTRA_TIME_CANDY; }
    std::optional<TokenRemoveResult> Remove(const RemoveParams& hit) override;

    void update() override;

    /// Set by the template. Its parent is what grows and tilts.
    Text* bonusTimeText = nullptr;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::ExtraTimeColoredToken;
