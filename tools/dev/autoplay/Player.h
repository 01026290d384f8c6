#pragma once

#include "dev/autoplay/BoardView.h"
#include "platform/core/Random.h"

class LevelState;

namespace Autoplay {

enum class Policy {
    /// Looks one move ahead with the level's goal in mind, and sees only what a player sees.
    Greedy,
    Random,
};

/// Chooses moves. It has its own stream of chance, so it does not change what the game draws.
class Player {
public:
    Player(Policy policy, std::uint64_t seed) : _policy(policy), _chance(seed) {}

    /// None when the board has no move.
    std::optional<Swap> chooseSwap(const LevelState& level);
    /// The seconds that a move takes it on that level.
    float thinkingTime(const LevelState& level) const;

private:
    Policy _policy;
    RandomStream _chance;
};

} // namespace Autoplay
