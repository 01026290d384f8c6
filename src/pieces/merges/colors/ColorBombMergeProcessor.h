#pragma once

#include "board/matching/ColorMatcher.h"
#include "pieces/merges/colors/ColorMergeProcessor.h"

/// A colour bomb with a plain candy: every piece of that colour. When the candy also completes a line, the two swap
/// in place of merging, and the line goes first.
class ColorBombMergeProcessor final : public ColorMergeProcessor {
public:
    using ColorMergeProcessor::ColorMergeProcessor;

private:
    TokenRemoveResult start() override;
    void removeTokensFromMatrix() override;
    void tokensRemovedHandler() override;
    bool checkMatch();
    void swapAnimationCompleteHandler();
    /// The remover scores what it removes; the partner that the merge absorbed is scored here.
    void processMerge(bool scoresPartner);

    ColorMatcher colorMatcher;
};
