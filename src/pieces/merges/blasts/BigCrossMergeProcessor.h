#pragma once

#include "pieces/merges/ConcreteMergeProcessor.h"
#include "platform/core/Math.h"

/// Striped with foiled: swallows the candies around the merge tile, then sweeps three rows and three columns.
class BigCrossMergeProcessor final : public ConcreteMergeProcessor {
public:
    using ConcreteMergeProcessor::ConcreteMergeProcessor;

private:
    TokenRemoveResult start() override;
    void removeTokensFromMatrix() override;
    void pullIn(SolidToken& token, Vec3 centre);
    void tokenAnimationComplete(BasicToken* token);
    void sweepLines();

    int tokensLeftToAnimate = 0;
};
