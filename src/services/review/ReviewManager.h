#pragma once

#include <string>

/// Asks for a rating, once in a run, when a player from level 10 on reaches the map after two wins in a row.
class ReviewManager {
public:
    static ReviewManager& instance();

    void Init() { Reset(); }
    void Reset();

    /// After a win.
    void ReduceStepToWatch() { --_stepCount; }
    /// After any other end of a level.
    void ResetStepToWatch() { _stepCount = STEP_TO_SHOW; }

    /// Opens the rate-us menu when it is due. Offline it stays owed.
    void CheckShowReviewRequest();
    /// The same decision and its reason, as a text for developers.
    std::string CheckAvailableShowReviewRequest() const;

private:
    static constexpr int STEP_TO_SHOW = 2;

    ReviewManager() = default;
    bool isDue() const { return _stepCount <= 0 || _showPointRiched; }

    int _stepCount = STEP_TO_SHOW;
    bool _requestIsSended = false;
    bool _showPointRiched = false;
};
