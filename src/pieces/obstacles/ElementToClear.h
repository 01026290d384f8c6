#pragma once

#include "pieces/tokens/BasicToken.h"

namespace Match3Core::Level::Tokens {

/// Jelly: one or two layers under the pieces, each of which takes a hit. It is not pooled.
class ElementToClear final : public BasicToken {
public:
    int tokenType() const override { return TokenTypes::CLEAR_TARGET; }
    std::optional<TokenRemoveResult> Remove(const RemoveParams& hit) override;
    /// It never rises above the pieces.
    void SetOverSortingLayer(int /*layer*/) override {}
    void SetNormalSortingLayer() override;
    /// Its "die" clip ends with this call.
    void ClearAnimationEnd();

    /// The board puts it in its place.
    void onEnable() override {}
    void start() override;
    void update() override;

    /// The layers left.
    int hp = 1;

private:
    void SetSprite();
    void RemoveAnimation();

    bool changeAlpha = false;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::ElementToClear;
