#pragma once

#include "board/matching/CombinationData.h"
#include "board/matching/TokenRemoveResult.h"
#include "pieces/merges/TokenMergeResult.h"
#include "platform/core/Callback.h"

class ConcreteMergeProcessor;
class PlayField;

/// Knows which pairs of pieces merge, and plays one merge at a time.
class TokenMergeProcessor final : public Object {
public:
    explicit TokenMergeProcessor(PlayField& board) : playField(board) {}

    /// The merge of two kinds of piece, in either order; none when they do not merge.
    static std::optional<int> mergeTypeOf(int type1, int type2);
    /// None when the two do not merge.
    static std::optional<TokenMergeResult> getMergeResult(SolidToken& token1, SolidToken& token2);

    /// The two pieces are swapped in the matrix already. The merge may complete inside this call.
    std::optional<TokenRemoveResult> mergeTokens(const TokenMergeResult& tokenMergeResult);
    /// Of the running merge.
    CombinationList combinations() const;

    Callback<const TokenMergeResult&> onTokensMergeComplete;
    Callback<const CombinationList&> onScore;

private:
    void mergeCompleteHandler(const TokenMergeResult& result);

    PlayField& playField;
    std::shared_ptr<ConcreteMergeProcessor> concreteProcessor;
};
