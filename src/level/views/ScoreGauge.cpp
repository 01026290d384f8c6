/*
 * Draws the score as an arc that fills anticlockwise, with a star at each threshold. Bar and stars
 * both get their position from shareOf, so the bar's end reaches a star exactly at that star's
 * score. Call setThresholds before setScore: it sets the maximum that scores are measured against,
 * and does not redraw the bar.
 */
#include "level/views/ScoreGauge.h"

#include "platform/motion/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "services/util/Utils.h"
#include "shell/views/Kit.h"

namespace {

// Shares of the circle: what the scores use, and what any score above 0 starts with.
constexpr float progressBarMult = 0.42f;
constexpr float progressStarOffsetMutl = 0.025f;
constexpr float progressRadius = 108;
/// Degrees anticlockwise from the right: the arc hangs evenly below the middle.
constexpr float START_ANGLE = 270 - (progressBarMult + progressStarOffsetMutl) * 180;

// The holder is what setThresholds moves, while the clip scales and turns the picture inside it.
// The sparks sit beside the picture, so they are not scaled or turned along; AddStar finds them
// through the holder.
Image& addStar(SceneObject& parent) {
    SceneObject& holder = addBox(parent, "Star", at(0, 0, 0, 0));
    Image& star = addImage(holder, "Picture", "starOff", at(0, 0, ScoreGauge::STAR_SIZE, ScoreGauge::STAR_SIZE));
    star.object()
        .add<Animator>()
        .addClip("activate", 0.7f)
        .scale(star.object(), {{0, 1}, {0.2f, 1.9f, Ease::OutQuad}, {0.7f, 1.1f, Ease::OutBounce}})
        .angle(star.object(), {{0, -72}, {0.4f, 0, Ease::OutBack}});
    addBox(holder, "Sparks", at(0, 0, 0, 0))
        .add<ParticleSystem>(ParticleSettings{.sprites = {"sparkle"},
                                              .colors = {Kit::GOLD, Color()},
                                              .burst = 14,
                                              .lifetime = {0.5f, 0.8f},
                                              .size = {22, 40},
                                              .endScale = 0.3f,
                                              .speed = {110, 240},
                                              .drag = 0.9f,
                                              .playOnEnable = false});
    return star;
}

} // namespace

ScoreGauge& ScoreGauge::create(SceneObject& parent) {
    SceneObject& root = addBox(parent, "ScoreGauge", at(0, 0, 0, 0));
    auto& gauge = root.add<ScoreGauge>();
    addImage(root, "Track", "gaugeTrack");
    // The full arc is 0.42 + 0.025 = 0.445 of the circle, so it runs from 270 - 80.1 = 189.9 to
    // 350.1 degrees.
    gauge.bar = addImage(root, "Bar", "gaugeFill");
    gauge.bar->fillMethod = Fill::Radial;
    gauge.bar->fillStartAngle = START_ANGLE;
    gauge.bar->fillClockwise = false;
    for (Ref<Image>& star : gauge.stars)
        star = addStar(root);
    return gauge;
}

// Needs three thresholds. For 1000, 2000 and 3000 the maximum is 3600, and the third star's share
// is 0.025 + 0.42 * 3000 / 3600 = 0.375, which is 135 degrees from the start.
std::array<Vec2, ScoreGauge::STAR_COUNT> ScoreGauge::starPlaces(const std::vector<int>& scoreNeeded) {
    const float maximum = maximumFor(scoreNeeded);
    std::array<Vec2, STAR_COUNT> places;
    for (int i = 0; i < STAR_COUNT; ++i)
        places[i] =
            Vec2(Utils::RotateVector({progressRadius, 0, 0}, START_ANGLE + shareOf(scoreNeeded[i], maximum) * 360));
    return places;
}

void ScoreGauge::setThresholds(const std::vector<int>& scoreNeeded) {
    maximum = maximumFor(scoreNeeded);
    const auto places = starPlaces(scoreNeeded);
    for (int i = 0; i < STAR_COUNT; ++i)
        stars[i]->object().parent()->rect().anchoredPosition = places[i];
}

void ScoreGauge::setScore(int score) {
    // A score of 0 leaves the arc empty; from 1 on it shows at least the starting share.
    bar->fillAmount = score > 0 ? shareOf(score, maximum) : 0;
}

float ScoreGauge::maximumFor(const std::vector<int>& scoreNeeded) {
    const int best = scoreNeeded[STAR_COUNT - 1];
    // A fifth more than the last threshold, in whole points. The floor of 1 keeps shareOf from
    // dividing by zero when that threshold is 0.
    return std::max(static_cast<float>(best) + static_cast<float>(best / 5), 1.f);
}

float ScoreGauge::shareOf(int score, float maximum) {
    // Scores beyond the maximum stop at the arc's end.
    return progressStarOffsetMutl + progressBarMult * math::clamp01(static_cast<float>(score) / maximum);
}

// `index` runs from 0 to 2. A repeated call for the same star plays its animation and sparks
// again.
void ScoreGauge::AddStar(int index) {
    SceneObject& star = stars[index]->object();
    stars[index]->sprite = "starOn";
    star.get<Animator>()->setTrigger("activate");
    star.parent()->getInChildren<ParticleSystem>()->play();
}
