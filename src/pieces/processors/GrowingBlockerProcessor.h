#pragma once

#include "pieces/processors/TurnProcessor.h"

#include "board/model/Point.h"

namespace Match3Core::Processors {

/// Lets the chocolate eat one neighbouring piece in each turn in which none of it was destroyed.
class GrowingBlockerProcessor final : public TurnProcessor {
public:
    using TurnProcessor::TurnProcessor;

    std::string_view type() const override { return ProcessorType::GROWING_BLOCKER; }
    bool ignorable() const override { return true; }
    bool processTurn() override;

private:
    TokenList findCandidates(TokenList sources) const;
    void growInto(Point place);

    int blockersCount = 0;
    int turnsWithoutChocolate = 0;
    bool firstTime = true;
};

} // namespace Match3Core::Processors

using Match3Core::Processors::GrowingBlockerProcessor;
