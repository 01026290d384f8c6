#pragma once

#include "pieces/processors/TurnProcessor.h"

namespace Match3Core::Processors {

/// Starts the hint's timer when a move exists, and has the board reshuffled until one does.
class MovesFinderProcessor final : public TurnProcessor {
public:
    using TurnProcessor::TurnProcessor;

    std::string_view type() const override { return ProcessorType::MOVES_FINDER; }
    bool processTurn() override;
};

} // namespace Match3Core::Processors

using Match3Core::Processors::MovesFinderProcessor;
