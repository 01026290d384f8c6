#pragma once

#include "pieces/tokens/SolidToken.h"

namespace Match3Core::Level::Tokens {

/// An ingredient. No hit removes it: it leaves the board by coming to stand on an exit.
class DropDownTarget final : public SolidToken {
public:
    void Recycle(const RecycleParams& recycleParams) override;
    int tokenType() const override { return TokenTypes::DROP_DOWN_TARGET; }
    bool isFreeCandy() const override { return false; }
    std::optional<TokenRemoveResult> Remove(const RemoveParams& /*hit*/) override { return std::nullopt; }
    void Drop() override;
    BasicToken* CreateDublicateView(TokenParams param = {}) override;

    /// Its look, and the goal that it counts for: 0 or 1.
    int viewType = 0;

private:
    void SwapAnimationEndHandler() override;
    void DropComponentCompleteHandler() override;
    void checkDropDownExit();
    void finishDropDownRemove();

    bool droppedDown = false;
    bool appeared = false;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::DropDownTarget;
