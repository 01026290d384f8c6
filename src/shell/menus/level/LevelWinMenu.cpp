/*
 * Celebrates a win and turns the moves left into bonus points. After the greeting the number of
 * moves flies to its place, the bonus is added to the score, and update counts the number up until
 * CloseEnum schedules the close. A touch jumps to the end of all this through Skip. Tweens,
 * delayed calls and the frame-by-frame count run side by side, so StopAnimations has to end all
 * three before a new start or a skip.
 */
#include "shell/menus/level/LevelWinMenu.h"

#include "level/progress/LevelMenuParams.h"
#include "meta/comics/ComicsTypes.h"
#include "meta/comics/characters/GirlController.h"
#include "meta/comics/views/CharacterViews.h"
#include "platform/scene/Input.h"
#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"
#include "services/sound/SoundManager.h"
#include "shell/menus/MenuTexts.h"
#include "shell/screen/WindowFit.h"

namespace {

constexpr int LEVELS_PER_EPISODE = 15;
constexpr int COUNT_UP_FRAMES = 100;
constexpr float FLY_TIME = 1;
constexpr float SWOLLEN = 1.2f;

} // namespace

// Makes the number swell in flight. With a duration of 1 it returns 1.5 at time 0, 2.5 at 0.5,
// 1.75 at 0.75 and 1 at the end. The values above 1 overshoot the target scale on purpose, and the
// last one lands on it.
float CustromTweens::ZoomEase(float time, float duration) {
    const float half = duration / 2;
    const float swell = time > half ? (duration - time) / half : (half - time) / (-2 * duration) + 1;
    return time / duration + 2 * swell;
}

void LevelWinMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    const auto& params = param.as<LevelWinMenuParams>();
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    count = params.movesLeft;
    scoreToAdd = params.movesLeft * params.scoreMult;
    scoreManager = params.scoreManager;
    movesTextPosition = params.movesTextPosition;
    skipAnimation = scoreAdded = false;
    setInteractable(true);

    // Drops delayed calls from an earlier showing, such as a pending close, which would end this
    // one early.
    cancelInvoke();
    StopAnimations();
    scoreText->text = localized("winMenuYouWin");
    desc->text = localized("winMenuSuperb");
    WindowFit::stretchOnPhone(*backgroundImage);
    // Integer division: lids 0 to 14 give episode 0, and lid 15 gives episode 1.
    CreateGirl(params.levelData->lid / LEVELS_PER_EPISODE);
}

void LevelWinMenu::CreateGirl(int episode) {
    RemoveGirl();
    girl = makeGirl(*stage, episode);
    girl->object().setLocalPosition({0, 282, 0});
    girl->object().setScale(50);
    girl->customLayer = true;
    girl->customLayerName = SortingLayer::Character;
}

void LevelWinMenu::RemoveGirl() {
    if (girl)
        girl->object().destroy();
}

void LevelWinMenu::GirlJump() {
    if (girl)
        girl->ChangeEmotion(EmotionsType::HAPPY);
}

void LevelWinMenu::ShowComplete() {
    StartAnimation();
    playSound(SoundType::GAME_EARLY);
    invoke(&LevelWinMenu::GirlJump, 0.4f);
    StandartMenu::ShowComplete();
}

void LevelWinMenu::StartAnimation() {
    // A skip that came before ShowComplete has already put up the final score, and the animation
    // must not replace it.
    if (skipAnimation)
        return;
    StopAnimations();
    // The greeting is gone after 1.6 seconds, from a wait of 1.3, a swell of 0.05 and a shrink of
    // 0.25. Then the number takes over the same text object.
    ZoomOut(*scoreText, "", 1.3f).appendCallback({this, &LevelWinMenu::StartMoveTween});
    StartZoomTween(*desc, localized("winMenuMovesLeft"), 1.5f);
}

Sequence LevelWinMenu::ZoomOut(Text& text, const std::string& textToChange, float delay) {
    return Sequence(this)
        .appendInterval(delay)
        .append(tweenScale(text.object(), SWOLLEN, 0.05f))
        .append(tweenScale(text.object(), 0, 0.25f))
        .appendCallback({&text, [&text, textToChange] { text.text = textToChange; }});
}

void LevelWinMenu::StartZoomTween(Text& text, const std::string& textToChange, float delay) {
    ZoomOut(text, textToChange, delay)
        .append(tweenScale(text.object(), SWOLLEN, 0.25f))
        .append(tweenScale(text.object(), 1, 0.05f));
}

void LevelWinMenu::StartMoveTween() {
    // The number starts as the count of moves left, and the later count-up goes on from there.
    setAnimateScore(count);
    SceneObject& number = scoreText->object();
    number.setPosition(movesTextPosition);
    Sequence(this)
        .append(tweenLocalMove(number, movesOriginPosition, FLY_TIME))
        .join(tweenScale(number, 1, FLY_TIME).ease([](float t) { return CustromTweens::ZoomEase(t, 1); }))
        .appendCallback({this, [this] {
                             // The whole bonus is added as the number lands; the counting that
                             // follows is only for show.
                             AddBonus();
                             invoke(&LevelWinMenu::StartAddScore, 0.7f);
                             StartZoomTween(*desc, localized("winMenuBonusScore"), 0.5f);
                         }});
}

void LevelWinMenu::StartAddScore() {
    scoreGainSound = playSound(SoundType::SCORE_GAIN, {.loop = true});
    playScoreAnimation = true;
}

void LevelWinMenu::update() {
    // CloseEnum makes the window non-interactable, so a touch after it no longer skips.
    if (interactable() && Input::pointerDown())
        Skip();
    if (playScoreAnimation)
        CountUp();
}

void LevelWinMenu::CountUp() {
    // The added 1 keeps the count moving when the bonus is below 100, and min stops it exactly at
    // the total. With 5 moves and a bonus of 5000 the step is 51, so it takes 98 frames from 5.
    setAnimateScore(std::min(animateScore + scoreToAdd / COUNT_UP_FRAMES + 1, scoreToAdd));
    if (animateScore == scoreToAdd)
        CloseEnum();
}

void LevelWinMenu::Skip() {
    skipAnimation = true;
    // Has to come before the final texts are set, or a tween still running could overwrite them.
    StopAnimations();
    AddBonus();
    setAnimateScore(scoreToAdd);
    desc->text = localized("winMenuBonusScore");
    CloseEnum();
}

void LevelWinMenu::StopAnimations() {
    killTweens(*this);
    // Only this delayed call is cancelled; a scheduled close stays.
    cancelInvoke(&LevelWinMenu::StartAddScore);
    StopCounting();
    scoreText->object().setLocalPosition(movesOriginPosition);
    scoreText->object().setScale(1);
    desc->object().setScale(1);
}

void LevelWinMenu::StopCounting() {
    playScoreAnimation = false;
    if (const Ref<AudioSource> sound = std::exchange(scoreGainSound, nullptr))
        sound->stop();
}

void LevelWinMenu::AddBonus() {
    // The flag lets the bonus through once per Init, though both the landing number and a skip
    // call this.
    if (!std::exchange(scoreAdded, true) && scoreManager)
        scoreManager->addScore(scoreToAdd);
}

void LevelWinMenu::CloseEnum() {
    StopCounting();
    setInteractable(false);
    // Replaces a close already scheduled, so at most one is waiting. The delay leaves the final
    // score on show for 1.2 seconds.
    cancelInvoke("close");
    invoke("close", 1.2f, [this] { StartCloseAnimation(); });
}

void LevelWinMenu::setAnimateScore(int value) {
    animateScore = value;
    scoreText->text = MenuTexts::grouped(value);
}

void LevelWinMenu::Hide() {
    // Ends the looping sound and the tweens, which hiding the window might otherwise leave
    // running.
    StopAnimations();
    StandartMenu::Hide();
}

void LevelWinMenu::CloseComplete() {
    cancelInvoke();
    RemoveGirl();
    StandartMenu::CloseComplete();
}
