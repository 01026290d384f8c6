#pragma once

#include "shell/menus/StandartMenu.h"

class AudioSource;
class GirlController;
class IScoreManager;
class Text;

namespace CustromTweens {
/// Starts at 1.5, swells to 2.5 at half time and settles at 1.
float ZoomEase(float time, float duration);
} // namespace CustromTweens

/// Celebrates a goal met with moves to spare, and turns those moves into score: once, however the menu ends.
class LevelWinMenu final : public StandartMenu {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void ShowComplete() override;
    /// Also ends the count-up, whose sound would otherwise loop for ever.
    void Hide() override;
    void CloseComplete() override;

    void update() override;

    /// The big line: the victory caption, then the moves left, then the bonus.
    Ref<Text> scoreText;
    /// Where `scoreText` rests.
    Vec3 movesOriginPosition;
    Ref<Text> desc;
    Ref<SceneObject> backgroundImage;
    /// The heroine is made under it.
    Ref<SceneObject> stage;

private:
    void CreateGirl(int episode);
    void RemoveGirl();
    void GirlJump();

    void StartAnimation();
    /// Swells and shrinks the text, and then changes it.
    Sequence ZoomOut(Text& text, const std::string& textToChange, float delay);
    void StartZoomTween(Text& text, const std::string& textToChange, float delay);
    void StartMoveTween();
    void StartAddScore();
    void CountUp();
    void Skip();
    void StopAnimations();
    void StopCounting();
    void AddBonus();
    void CloseEnum();
    void setAnimateScore(int value);

    Ref<IScoreManager> scoreManager;
    Ref<GirlController> girl;
    Ref<AudioSource> scoreGainSound;
    Vec3 movesTextPosition;
    /// The moves left.
    int count = 0;
    int scoreToAdd = 0;
    int animateScore = 0;
    bool playScoreAnimation = false;
    bool skipAnimation = false;
    bool scoreAdded = false;
};
