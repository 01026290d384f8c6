/*
 * Declares a turn step without state of its own: the bombs hold their timers, and processTurn()
 * completes in a single call.
 */
#pragma once

#include "pieces/processors/TurnProcessor.h"

namespace Match3Core::Processors {

/// Counts every time bomb down by one.
class ColoredTimeBombProcessor final : public TurnProcessor {
public:
    using TurnProcessor::TurnProcessor;

    std::string_view type() const override { return ProcessorType::COLORED_TIME_BOMB; }
    bool ignorable() const override { return true; }
    bool processTurn() override;
};

} // namespace Match3Core::Processors

using Match3Core::Processors::ColoredTimeBombProcessor;
