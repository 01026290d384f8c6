#pragma once

#include "board/model/DropStep.h"
#include "pieces/merges/TokenMergeResult.h"
#include "pieces/tokens/BasicToken.h"
#include "pieces/tokens/IReactorToken.h"
#include "platform/motion/Tween.h"

class DropComponent;
class TokenRemover;

/// What a finished swap asks the level to remove: its combinations, or else single pieces.
struct TokenMove {
    TokenList tokensToRemove{};
    CombinationList combinations{};
    std::vector<SuperTokenData> superTokens{};
    bool affectAdjacentReactor = true;
};

namespace Match3Core::Level::Tokens {

/// A piece that falls, swaps, matches and merges, and may wear a cover. By itself it is the simple candy.
class SolidToken : public BasicToken, public IReactorToken {
public:
    static constexpr float swapZ = 0.7f;
    static constexpr float swapAnimationDuration = 0.3f;

    void Recycle(const RecycleParams& recycleParams) override;
    bool isReserved() const override;

    int tokenType() const override { return TokenTypes::SIMPLE_CANDY; }
    SolidToken* asSolid() override { return this; }
    int color() const override { return _color; }
    void setColor(int value) override { _color = value; }
    bool blocked() const override { return blockerType != 0; }
    bool isFreeCandy() const override { return !blocked(); }
    bool canRemoveClearTarget() const override { return !_justUnblocked && !removed; }
    /// Takes a cover code of `PlayFieldCodes`. The cover shows with the appear jump.
    void setBlocked(int val);
    /// Its cover is coming off, and it ignores hits meanwhile.
    bool justUnblocked() const { return _justUnblocked; }
    bool CheckRemoved() const { return removed || _justUnblocked; }

    // Removal

    std::optional<TokenRemoveResult> Remove(const RemoveParams& hit) override;
    /// A marmalade cover comes off.
    std::optional<TokenRemoveResult> react(float delay) override;
    void StartOrderAnimation() override;
    /// Glides to `mergePosition`.
    void _StartMergeTween();
    void startActivationAnimation();
    /// Kills the piece.
    void stopActivationAnimation();

    // The player's swap

    /// `ignoreMode` is the free switch: no merge is tried, and no match is needed.
    void MoveAttemptHandler(SolidToken* secondToken, bool ignoreMode);
    /// False when the swap is refused.
    bool SwapTokens(SolidToken& secondToken, bool ignoreMode);
    /// Shows this piece and `secondToken` changing places, this one on top. The caller swaps them in the matrix.
    void SwapWith(SolidToken& secondToken);
    void StartSelectAnimation();
    void StopSelectAnim();
    /// Flies to its cell, after a reshuffle.
    void StartMixAnimation(OnComplete completeCallback);

    // Falling

    /// Gravity has moved the piece on by one cell.
    virtual void Drop();
    /// Plays `targets`.
    void AnimateDrop();
    /// A copy of the piece's view, to leave behind at a portal.
    virtual BasicToken* CreateDublicateView(TokenParams param = {});
    void RemoveDublicateView();

    void awake() override;
    void update() override;

    /// Raised by the piece on top, when its swap ends.
    Event<const TokenMove&> onTokenMoved;
    Event<const TokenMergeResult&> onTokenMerge;
    Event<BasicToken*> onStartSwap;
    Event<SolidToken*> onSwapAnimationComplete;
    Event<> onDropAnimationComplete;
    /// Hears the end of a glide. Without it, the piece dies there.
    Callback<SolidToken*> onMergeAnimationComplete;

    DropPath targets;
    Vec3 mergePosition;
    bool immuneToRemoval = false;
    /// Cleared to keep the next swap from counting as a move.
    bool dispatchMove = true;

    // Set by the template.
    /// It has a swap clip for each direction.
    bool AnimationDirection = true;
    DropComponent* dropComponent = nullptr;

protected:
    virtual bool CheckMatch(SolidToken& secondToken, bool ignoreMode);
    virtual void SwapAnimationEndHandler();
    virtual void SwapAnimationCompleteHandler();
    virtual void StartMergeTween(Point mergeToPoint);
    virtual void DropComponentCompleteHandler();
    void _StartAwakeTween() override;

    /// The appear rule of the special candies.
    void appearUnlessSuppressed(const TokenParams& param, float delay);
    /// The cover comes off in place of the piece.
    TokenRemoveResult takeCoverOff(float delay, bool freesClearTarget);
    /// The driver of the piece's own effect.
    TokenRemover& tokenRemover();
    /// Whether pieces that its own effect has hit are still dying.
    bool hasVictimsLeft() const;

private:
    enum class CodeAnimation { Merge, None };

    void startUnblockAnimation();
    void BlockedSpriteCompleteHandler();
    void updateMergeGlide();
    void MergeAnimationOverHandler();

    bool _swapTokens(SolidToken& secondToken, bool ignoreMode);
    bool CheckMerge(SolidToken& secondToken, bool ignoreMode);
    void Swap(Point shift, bool over);
    void StartSwapAnimation(Point shift);
    void AnimateSwapZ(float targetZ, float duration);
    void ShowDeniedMoveAttempt(SolidToken& secondToken);
    void DeniedSwap(Vec3 deniedTargetPosition, bool over);
    void PlaySelectAnimation();
    void _StartMixAnimation();
    Tween tweenZ(float to, float duration);

    int _color = TokensColors::NONE;
    int blockerType = 0;
    bool _justUnblocked = false;
    Ref<SceneObject> blockedSprite;

    bool swapOver = false;
    /// The matches that the running swap has made.
    TokenMove pendingMove;
    Tween swapTween;
    Tween selectTween;
    OnComplete mixCompleteCallback;

    CodeAnimation currentCodeAnimation = CodeAnimation::None;
    float currentLerpTime = 0;
    std::shared_ptr<TokenRemover> _tokenRemover;
    BasicToken* dublicateView = nullptr;
};

} // namespace Match3Core::Level::Tokens
