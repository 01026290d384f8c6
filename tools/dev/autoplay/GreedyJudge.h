#pragma once

#include "dev/autoplay/Forecast.h"
#include "level/data/OrderItemTypes.h"

class LevelState;

namespace Autoplay {

/// Rates the swaps of one turn as a sensible player would, with the level's goal in mind. One plain candy is worth 1.
/// It does not look at the moves left, so one play with a generous limit tells how it would do under any other.
class GreedyJudge {
public:
    explicit GreedyJudge(const LevelState& level);

    float rate(const Swap& swap) const;

private:
    /// A special piece, where it will come to rest.
    struct Special {
        int type;
        Point cell;
    };

    void weighJelly();
    void weighIngredientPaths();
    void weighTimeBombs();

    float rateHit(const Forecast& forecast, Point cell) const;
    float rateIngredientSwap(const Swap& swap) const;
    float rateOrderedMerge(const Swap& swap) const;
    float rateSpecialsLeft(const Forecast& forecast) const;
    float ratePair(const Special& a, const Special& b) const;
    bool isOrdered(int type, int color) const;
    bool isOrderedPair(int typeA, int typeB) const;
    bool isPartOfOrderedPair(int type) const;

    const PlayField& _playField;
    BoardView _board;
    int _levelType;
    /// The patterns of the orders that are still open.
    std::vector<OrderItemTypes::Pattern> _orders;
    /// What emptying a cell is worth beyond its own piece: it moves an ingredient on, or stirs a place that matters.
    Grid<float> _clearingBonus{};
    /// Roughly the cells that an ingredient has to travel from there.
    Grid<float> _exitDistance{};
    int _jellyCells = 0;
};

} // namespace Autoplay
