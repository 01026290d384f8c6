#include "dev/autoplay/Player.h"

#include "board/PlayField.h"
#include "dev/autoplay/GreedyJudge.h"
#include "level/LevelState.h"

namespace Autoplay {
namespace {

/// What a person takes to choose a move against the clock, however well they choose it. A player that moved the
/// moment the board settled would make three moves to the other's one, and a timed level could not tell good play
/// from fast play.
constexpr float TIMED_MOVE_SECONDS = 2;
/// Nobody tells two nearly equal moves apart; this also keeps a seeded level from being played one way only.
constexpr float INDECISION = 0.5f;

} // namespace

std::optional<Swap> Player::chooseSwap(const LevelState& level) {
    const std::vector<Swap> swaps = findSwaps(*level.playField);
    if (swaps.empty())
        return std::nullopt;
    if (_policy == Policy::Random)
        return swaps[_chance.range(0, static_cast<int>(swaps.size()))];

    const GreedyJudge judge(level);
    std::vector<float> ratings;
    for (const Swap& swap : swaps)
        ratings.push_back(judge.rate(swap) + _chance.range(0.f, INDECISION));
    return swaps[std::max_element(ratings.begin(), ratings.end()) - ratings.begin()];
}

float Player::thinkingTime(const LevelState& level) const {
    return level.levelData->type == LevelTypes::SCORE_TIME ? TIMED_MOVE_SECONDS : 0;
}

} // namespace Autoplay
