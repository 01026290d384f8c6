#pragma once

class CombinationData;

/// What the menus may do with the score of a level.
class IScoreManager {
public:
    virtual ~IScoreManager() = default;

    /// Adds `value` as it is, without the cascade multiplier.
    virtual void addScore(int value, const CombinationData* combination = nullptr) = 0;
    virtual int score() const = 0;
};
