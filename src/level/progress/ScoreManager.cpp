/*
 * Prices the combinations removed from the board and keeps the level's total. processCombinations
 * looks each one up in the price table, works out its worth and hands it to addScore, which raises
 * the total and then fires onScore. The cascade multiplier outlives a call, so it grows from one
 * batch to the next until resetMultiplier puts it back to 1.
 */
#include "level/progress/ScoreManager.h"

namespace {

struct Price {
    int points;
    /// Whether the cascade multiplier applies, and goes up.
    bool multiplied;
};

const std::map<int, Price> PRICES = {
    {CombinationTypes::SINGLE, {60, false}},
    {CombinationTypes::TRIPLE, {60, true}},
    {CombinationTypes::QUAD, {120, true}},
    {CombinationTypes::QUINT, {200, true}},
    {CombinationTypes::HEX, {300, true}},
    {CombinationTypes::SEPT, {420, true}},
    {CombinationTypes::FOILED_SECONDARY, {540, false}},
    {CombinationTypes::SUPER_FOILED, {1200, false}},
    {CombinationTypes::IMMOVABLE_BLOCKER_REMOVED, {20, false}},
    {CombinationTypes::TOKEN_BLOCKER_REMOVED, {0, false}},
    {CombinationTypes::CLEAR_SINGLE_REMOVED, {1020, false}},
    {CombinationTypes::CLEAR_DOUBLE_REMOVED, {1020, false}},
    {CombinationTypes::DROP_DOWN_REMOVED, {10000, false}},
    {CombinationTypes::CLEAR_REMOVED_IN_COMBINATION, {1000, true}},
    {CombinationTypes::TIME_BOMB, {3000, false}},
    {CombinationTypes::GROWING_IMMOVABLE_BLOCKER_REMOVED, {20, false}},
    {CombinationTypes::MULTI_IMMOVABLE_BLOCKER_REMOVED, {20, false}},
    {CombinationTypes::LOLLYPOP, {20, false}},
    {CombinationTypes::NONE, {0, true}},
    {CombinationTypes::FOILED_PRIMARY, {540, false}},
    {CombinationTypes::REMOVED_BY_MERGE, {0, false}},
    {CombinationTypes::CANDY_REMOVED_BY_CAKE_BOMB, {100, false}},
    {CombinationTypes::BLOCKER_REMOVED_BY_CAKE_BOMB, {20, false}},
    {CombinationTypes::REMOVED_BY_FOILED, {0, false}},
};

} // namespace

void ScoreManager::processCombinations(const CombinationList& combinations) {
    const int perClearTarget = PRICES.at(CombinationTypes::CLEAR_REMOVED_IN_COMBINATION).points;
    const int perTimeBomb = PRICES.at(CombinationTypes::TIME_BOMB).points;

    for (const CombinationData& combination : combinations) {
        const auto price = PRICES.find(combination.type);
        // A type without a price earns nothing, fires no onScore and leaves the cascade multiplier
        // alone.
        if (price == PRICES.end())
            continue;
        int points = price->second.points;
        // NONE gets nothing for clear targets, yet its price is multiplied, so it still pushes the
        // cascade multiplier up.
        if (combination.type != CombinationTypes::NONE)
            points += combination.clearTargetsRemoved * perClearTarget;
        // Time bombs are added after this step, so the cascade does not raise them. With
        // _scoreMult at 2, a QUAD with one clear target, one bomb and a multiplier of 1 earns (120
        // + 1000) * 2 + 3000 = 5240, and _scoreMult becomes 3.
        if (price->second.multiplied)
            points *= _scoreMult++;
        points += combination.timeBombsActivated * perTimeBomb;
        addScore(points * combination.multiplier, &combination);
    }
}

void ScoreManager::addScore(int value, const CombinationData* combination) {
    _score += value;
    onScore(_score, combination);
}
