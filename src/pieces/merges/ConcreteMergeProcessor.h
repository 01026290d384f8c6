#pragma once

#include "board/matching/TokenRemover.h"
#include "pieces/merges/TokenMergeResult.h"

/// One merge, from the swap to `onMergeComplete`. The steps that all kinds share: the two pieces leave the matrix, fly
/// together, and the first to arrive runs the matrix step.
class ConcreteMergeProcessor : public Helper {
public:
    explicit ConcreteMergeProcessor(PlayField& board) : playField(board) {}

    TokenRemoveResult mergeTokens(const TokenMergeResult& result);
    const CombinationList& combinations() const { return _combinations; }

    Callback<const TokenMergeResult&> onMergeComplete;
    Callback<const CombinationList&> onScore;

protected:
    /// The kind's own start.
    virtual TokenRemoveResult start() = 0;
    /// The matrix step, once for a merge. By default the clear targets under the two pieces and the pieces go.
    virtual void removeTokensFromMatrix();
    /// All that the remover was given has died.
    virtual void tokensRemovedHandler();

    void removeInitialTokens();
    void removeGlassUnderInitialTokens();
    /// Adds a piece to `removedAdjacentTokens`, which keeps it out of reuse until the merge is over.
    void consume(BasicToken& token);
    /// A pair of ribbons along the row and a pair along the column, from the merge tile.
    void addCrossTapes(float delay) const;
    void score(CombinationList list);
    /// Scores `list`, followed by the merge itself.
    void scoreWithMerge(CombinationList list);
    /// Runs `tokensRemovedHandler` when the remover is done, which may be now.
    void awaitRemoval();
    void complete();

    SolidToken& token1() const { return *tokenMergeResult.token1; }
    SolidToken& token2() const { return *tokenMergeResult.token2; }
    /// The first of the two pieces that is of `type`, and the other one.
    SolidToken& pieceOfType(int type) const;
    SolidToken& partnerOf(const SolidToken& piece) const;

    PlayField& playField;
    TokenMergeResult tokenMergeResult;
    const std::shared_ptr<TokenRemover> tokenRemover = std::make_shared<TokenRemover>();

private:
    void MergeAnimationOver(SolidToken* token);
    void releasePiecesWhenOver();

    CombinationList _combinations;
    TokenList removedAdjacentTokens;
    bool matrixStepIsDue = false;
    bool completed = false;
};
