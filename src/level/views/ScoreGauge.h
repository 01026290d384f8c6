#pragma once

#include "platform/ui/Image.h"

/// The arc under the move counter that fills with the score, and the three stars along it.
class ScoreGauge final : public Component {
public:
    static constexpr int STAR_COUNT = 3;
    static constexpr float STAR_SIZE = 58;
    /// The least distance between the centres of two stars, at which neither hides more than a third of the other.
    static constexpr float STAR_SPACING = 40;

    /// Builds the arc around the middle of `parent`.
    static ScoreGauge& create(SceneObject& parent);

    /// Where the stars of three thresholds sit, from the middle of the arc.
    static std::array<Vec2, STAR_COUNT> starPlaces(const std::vector<int>& scoreNeeded);

    void setThresholds(const std::vector<int>& scoreNeeded);
    void setScore(int score);
    void AddStar(int index);

private:
    /// The score at the arc's end, a little beyond the third threshold.
    static float maximumFor(const std::vector<int>& scoreNeeded);
    /// The share of the whole circle up to a score.
    static float shareOf(int score, float maximum);

    Ref<Image> bar;
    std::array<Ref<Image>, STAR_COUNT> stars;
    float maximum = 1;
};
