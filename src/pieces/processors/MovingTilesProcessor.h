#pragma once

#include "pieces/processors/TurnProcessor.h"

class MovingBlock;

namespace Match3Core::Processors {

/// Moves every block of moving tiles on by one step of its script.
class MovingTilesProcessor final : public TurnProcessor {
public:
    using TurnProcessor::TurnProcessor;

    std::string_view type() const override { return ProcessorType::MOVING_TILES; }
    bool ignorable() const override { return true; }
    bool processTurn() override;

    OnComplete onMoveComplete;

private:
    void movingBlockCompleteHandler(MovingBlock& block);

    int _blocksLeftToMove = 0;
    bool _firstTime = true;
};

} // namespace Match3Core::Processors

using Match3Core::Processors::MovingTilesProcessor;
