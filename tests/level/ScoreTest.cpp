/*
 * Runs lists of combinations through the score manager and compares the running total reported
 * after each one. No board is needed, as the combinations are made by hand.
 */
#include "level/progress/ScoreManager.h"

#include <gtest/gtest.h>

namespace {

using namespace CombinationTypes;

CombinationData removal(int type, int jelly = 0, int timeBombs = 0, int multiplier = 1) {
    CombinationData combination({.type = SINGLE, .clearTargetsRemoved = jelly, .multiplier = multiplier});
    combination.type = type;
    combination.timeBombsActivated = timeBombs;
    return combination;
}

TEST(Score, PricesTheCombinationsOfATurn) {
    // Totals add up: a triple is worth 60 and a quad 120, so the first case gives 60, then 60 x 2
    // more, then 120 x 3 more, which is 540.
    const struct {
        const char* name;
        CombinationList turn;
        std::vector<int> totals;
    } cases[] = {
        {"each line is worth one time more", {removal(TRIPLE), removal(TRIPLE), removal(QUAD)}, {60, 180, 540}},
        {"jelly is multiplied with its line", {removal(TRIPLE), removal(QUAD, 1)}, {60, 2300}},
        {"a blast neither takes nor raises the multiplier",
         {removal(TRIPLE), removal(FOILED_PRIMARY), removal(TRIPLE)},
         {60, 600, 720}},
        {"NONE earns nothing but raises it", {removal(NONE, 2), removal(TRIPLE)}, {0, 120}},
        {"a time bomb takes only the combination's own multiplier",
         {removal(TRIPLE), removal(TRIPLE, 0, 1, 2)},
         {60, 6300}},
        {"a combination without a kind is not reported", {removal(UNDEFINED, 3), removal(TRIPLE)}, {60}},
    };
    for (const auto& each : cases) {
        // A new manager for each case, so neither total nor multiplier carries over.
        ScoreManager score;
        std::vector<int> totals;
        score.onScore.add(&score, [&totals](int total, const CombinationData*) { totals.push_back(total); });
        score.processCombinations(each.turn);
        EXPECT_EQ(totals, each.totals) << each.name;
    }
}

} // namespace
