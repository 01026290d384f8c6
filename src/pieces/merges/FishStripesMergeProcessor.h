#pragma once

#include "pieces/merges/ConcreteMergeProcessor.h"

/// A blocker remover with a striped candy, a foiled candy or a colour bomb: its shots will convert their targets.
class FishStripesMergeProcessor final : public ConcreteMergeProcessor {
public:
    using ConcreteMergeProcessor::ConcreteMergeProcessor;

private:
    TokenRemoveResult start() override;
    void removeTokensFromMatrix() override;
    void blockerRemoverToken_removeAnimationCompleteHandler(BasicToken* token);
};
