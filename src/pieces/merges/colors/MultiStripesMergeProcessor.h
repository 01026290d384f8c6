#pragma once

#include "pieces/merges/colors/ColorMergeProcessor.h"

/// A colour bomb with a striped candy: every piece of that colour turns striped, and they fire one after another.
class MultiStripesMergeProcessor final : public ColorMergeProcessor {
public:
    using ColorMergeProcessor::ColorMergeProcessor;

private:
    TokenRemoveResult start() override;
    void tokensRemovedHandler() override;
    BasicToken* replaceTokenWithStriped(const BasicToken& tokenToReplace, int stripesDirection, float delay);
};
