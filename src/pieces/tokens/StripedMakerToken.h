#pragma once

#include "pieces/tokens/SolidToken.h"

class StripedMakerEffect;

namespace Match3Core::Level::Tokens {

/// Swaps with anything. When the cascade has ended, its wheel rolls along its line and turns the pieces there into
/// striped candies, which then fire. A special partner makes it reach further and roll a second time.
class StripedMakerToken final : public SolidToken {
public:
    void Recycle(const RecycleParams& recycleParams) override;
    bool isReserved() const override { return SolidToken::isReserved() || hitIsUnreported; }
    int tokenType() const override { return TokenTypes::STRIPED_MAKER; }
    /// It is drawn without a colour, so it must not match as one.
    void setColor(int /*value*/) override {}

    std::optional<TokenRemoveResult> Remove(const RemoveParams& hit) override;
    bool HandleTurnComplete() override;
    void Kill() override;

    void update() override;

private:
    /// One roll of a wheel, and the walk that converts the pieces behind it.
    struct Pass {
        int stepsLeft = 0;
        bool isLast = false;
        bool walkHasEnded = false;
        bool wheelHasArrived = false;
    };

    bool CheckMatch(SolidToken& partner, bool freeSwitch) override;
    void SwapAnimationCompleteHandler() override;
    void finishRemoving() override;

    /// Also aims the roll at the partner.
    void setSecondToken(SolidToken* partner);
    void _remove();
    void OnRemoveAnimationCompleteDispatch();

    void startPass(Point firstCell, bool isLast);
    Routine CreateStripedTokens(Point firstCell);
    void endWalk();
    void ChangeToken(Point place);
    void wheelRollComplete();
    void continueAfterPass();
    void RollMergedWithStriped();
    void RemoveCreatedTokens();
    void createdTokensRemoved();

    /// Where a roll in `direction` ends, well off the board.
    Vec3 rollTarget(Point direction) const;
    /// The outermost tile of its row, or of its column: for a positive `side` the last, else the first.
    int GetFirstExistX(int side) const;
    int GetFirstExistY(int side) const;
    /// Off the board when there is none.
    Point firstTile(Point from, Point step) const;
    /// A long second pass stops where the first one began.
    bool isMeetingCell(Point place) const;
    bool hasStrongPartner() const;

    SolidToken* secondToken = nullptr;
    int partnerType = TokenTypes::NONE;
    /// The roll's direction: one cell along a row or a column.
    Point shift;
    /// The running swap was made by its own check, outside the free switch.
    bool firesAfterSwap = false;
    bool hitIsUnreported = false;
    /// Of the removal that hit it; a swap scores it once.
    int hitMultiplier = 1;
    bool hasLeapt = false;

    Pass pass;
    RoutineHandle walk;
    TokenList createdTokens;
    bool wheelRollingIsComplete = false;
    Ref<StripedMakerEffect> stripedMakerEffect;
};

} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::StripedMakerToken;
