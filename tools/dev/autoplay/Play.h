#pragma once

#include "dev/autoplay/Player.h"
#include "platform/core/Json.h"

namespace Autoplay {

class LevelSession;

/// One play to make.
struct PlayOrder {
    Json description;
    std::uint64_t seed = 1;
    Policy policy = Policy::Greedy;
};

struct PlayResult {
    int lid = 0;
    std::uint64_t seed = 0;
    /// The GameResult of the end report; none when a problem cut the play short.
    std::optional<int> result{};
    int score = 0;
    int stars = 0;
    int moves = 0;
    long frames = 0;
    std::optional<std::string> problem{};

    Json toJson() const;
};

/// Plays the session's open level from its goal menu to its end report, without boosters and declining to play on.
PlayResult playLevel(LevelSession& session, Policy policy, std::uint64_t seed);

/// The same, in a new run of the game.
PlayResult play(const PlayOrder& order);

/// Makes the plays on every core (or `jobs` at a time), and hands their results to `report` in order, as JSON. A play
/// that crashes is reported as one with a problem. No engine may be running.
void playAll(std::size_t count, const std::function<PlayOrder(std::size_t)>& orderAt,
             const std::function<void(const Json&)>& report, unsigned jobs = 0);

} // namespace Autoplay
