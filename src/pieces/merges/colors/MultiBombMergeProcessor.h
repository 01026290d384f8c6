#pragma once

#include "pieces/merges/colors/ColorMergeProcessor.h"

/// A colour bomb with a foiled candy: every piece of that colour, and then an armed colour bomb for another colour.
class MultiBombMergeProcessor final : public ColorMergeProcessor {
public:
    using ColorMergeProcessor::ColorMergeProcessor;

private:
    TokenRemoveResult start() override;
    void tokensRemovedHandler() override;
};
