#pragma once

#include "platform/ui/Image.h"

/// The arc under the move counter that fills with the score, and the three stars along it.
class ScoreGauge final : public Component {
public:
    static constexpr int STAR_COUNT = 3;

    /// Builds the arc around the middle of `parent`.
    static ScoreGauge& create(SceneObject& parent);

    void setThresholds(const std::vector<int>& scoreNeeded);
    void setScore(int score);
    void AddStar(int index);

private:
    /// The share of the whole circle up to a score.
    float shareOf(int score) const;

    Ref<Image> bar;
    std::array<Ref<Image>, STAR_COUNT> stars;
    float maximum = 1;
};
