#pragma once

#include "pieces/merges/ConcreteMergeProcessor.h"

/// Striped with striped: the merge tile's row and column.
class CrossMergeProcessor final : public ConcreteMergeProcessor {
public:
    using ConcreteMergeProcessor::ConcreteMergeProcessor;

private:
    TokenRemoveResult start() override;
};
