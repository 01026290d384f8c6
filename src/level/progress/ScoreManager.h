#pragma once

#include "board/matching/CombinationData.h"
#include "level/progress/IScoreManager.h"
#include "platform/core/Event.h"

/// The score of one level. Each multiplied combination of a turn is worth one time more than the one before.
class ScoreManager final : public Object, public IScoreManager {
public:
    // What the merges multiply their combinations by.
    static constexpr int COLOR_BOMB_SCORE_MULT = 10;
    static constexpr int BIG_CROSS_MERGE_MULT = 5;

    void processCombinations(const CombinationList& combinations);
    void addScore(int value, const CombinationData* combination = nullptr) override;
    void resetMultiplier() { _scoreMult = 1; }
    int score() const override { return _score; }

    /// The new total, and the combination that earned it, if any.
    Event<int, const CombinationData*> onScore;

private:
    int _score = 0;
    int _scoreMult = 1;
};
