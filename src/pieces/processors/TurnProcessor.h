#pragma once

#include "board/matching/CombinationData.h"
#include "platform/core/Event.h"

#include <string_view>

class PlayField;

namespace Match3Core::Processors {

namespace ProcessorType {
inline constexpr std::string_view BLOCKER_REMOVER = "blockerRemover";
inline constexpr std::string_view CAKE_BOMB = BLOCKER_REMOVER;
inline constexpr std::string_view CHAMELEON = "chameleon";
inline constexpr std::string_view CONVEYOR = "conveyor";
inline constexpr std::string_view TORNADO = "tornado";
inline constexpr std::string_view COLORED_TIME_BOMB = "coloredTimeBomb";
inline constexpr std::string_view GROWING_BLOCKER = "growingBlocker";
inline constexpr std::string_view MOVES_FINDER = "movesFinder";
inline constexpr std::string_view MOVING_TILES = "movingTiles";
} // namespace ProcessorType

/// Advances one of the board's mechanisms when a turn's cascades have settled.
class TurnProcessor : public Object {
public:
    explicit TurnProcessor(PlayField& board) : playField(board) {}

    virtual std::string_view type() const = 0;
    /// Whether a turn that is no counted move skips it.
    virtual bool ignorable() const { return false; }
    /// False: done for this turn. True: it works on over time and resumes the turn itself, and runs again then
    /// unless it is `complete`.
    virtual bool processTurn() = 0;

    Event<> onTurnProcessed;
    Event<const CombinationList&> onScore;
    /// The level clears it when a turn is finished.
    bool complete = false;

protected:
    PlayField& playField;
};

} // namespace Match3Core::Processors

using Match3Core::Processors::TurnProcessor;
