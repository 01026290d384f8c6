#pragma once

#include "pieces/merges/ConcreteMergeProcessor.h"

/// Foiled with foiled: a wide blast around both pieces, which leaves two armed big bombs.
class BigBombMergeProcessor final : public ConcreteMergeProcessor {
public:
    using ConcreteMergeProcessor::ConcreteMergeProcessor;

private:
    TokenRemoveResult start() override;
};
