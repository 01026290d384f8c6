#pragma once

#include "pieces/merges/ConcreteMergeProcessor.h"

/// Two colour bombs: one hit on every piece of the board.
class KillEmAllMergeProcessor final : public ConcreteMergeProcessor {
public:
    using ConcreteMergeProcessor::ConcreteMergeProcessor;

private:
    TokenRemoveResult start() override;
};
