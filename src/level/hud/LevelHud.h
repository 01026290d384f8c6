#pragma once

#include "level/data/LevelData.h"
#include "net/ServerError.h"
#include "platform/scene/SceneObject.h"

class BoosterButton;
class CombinationData;
class HudFrame;
class Image;
class LevelProgressManager;
class PlayField;
class ScoreGauge;
class ScoreManager;
class SettingsButtonManager;
class TaskPanel;
class Text;

/// Shows a level's score, stars, moves or time and goals, and holds its booster buttons. It decides nothing.
class LevelHud final : public Component {
public:
    void Init(std::shared_ptr<Match3Core::Level::LevelData> level, LevelProgressManager& progress, ScoreManager& score,
              PlayField& board);

    /// In seconds.
    void SetTimer(int currentTime, int maxTime);
    /// The goals still needed, by ingredient kind.
    void updateDropTargets(const std::vector<int>& targets);
    void hideTaskBars(bool value);

    // Where things fly to, in the world.
    Vec3 GetMovesPosition() const;
    Vec3 getDropDownTargetPos(int itemType) const;
    /// A text that looks like the move count, for the caller to destroy.
    Text& GetMovesTextClone() const;
    /// The panel of the level's goals.
    SceneObject* goalContainer() const;

    int animateScore() const { return _animateScore; }
    int currentMovesCount() const { return _currentMovesCount; }
    int stars() const { return _stars; }

    // Boosters: LevelHudBoosters.cpp

    BoosterButton* getBoosterBtnById(const std::string& id) const;
    /// The bomb cooler can be used only while the board holds a time bomb.
    void checkAvailableBombCooler();
    /// Offers the booster buttons' tutorials, once in a level.
    void AnimateButtons();
    void CancelBooster();

    void awake() override;
    void update() override;

    Ref<HudFrame> frame;
    Ref<Image> background;
    Ref<Text> scoreText;
    Ref<ScoreGauge> _progressBar;
    Ref<SceneObject> movesLabel;
    Ref<Text> movesText;
    Ref<SceneObject> timerContainer;
    Ref<Image> timerImg;
    Ref<Text> timerText;
    Ref<TaskPanel> taskPanel;
    Ref<Text> goalCaption;
    Ref<Text> targetLabel;
    Ref<SceneObject> currentBoostersContainer;
    Ref<SettingsButtonManager> settingsButton;
    Ref<SceneObject> balanceCanvas;
    Ref<Text> balance;

private:
    /// A step of a booster's tutorial that is played on the board.
    struct BoardStep {
        int tutorial;
        int index;
        /// The type of the booster that must be waiting for the player; empty for none.
        std::string waitingBooster;
        OnComplete onWatched;
    };

    void StartAnimation();
    void setUpGoals();
    void orderItemRemoved(const OrderItem& item);
    void showTargetScore();
    void onScoreHandler(int score, const CombinationData* combination);
    void countScore();
    void setAnimateScore(int value);
    void countMoves();
    void setCurrentMovesCount(int value);
    void ShowBalance(bool shown);
    void OnBlockHud(bool blocked);

    void createBoosterBtns(const std::vector<std::string>& exceptions);
    void BoosterButtonHandler(BoosterButton& button);
    void CancelBoosterComplete(const Json& reply, const ServerErrors& errors);
    void UpdateBoostersButtons();
    void OnBlockBoostersButton(bool blocked);
    void onTokenRemoverSelected();
    void onFreeSwitchSelected();
    void onFreeSwitchSwaped();
    void queueBoardStep(BoardStep step);
    void showPendingStep();
    bool inputLocked() const;

    std::shared_ptr<Match3Core::Level::LevelData> levelData;
    Ref<LevelProgressManager> levelProgressManager;
    Ref<ScoreManager> scoreManager;
    Ref<PlayField> playField;

    int _animateScore = 0;
    /// What the shown score gains in a frame.
    int addAnimScore = 1;
    int _stars = 0;
    int _currentMovesCount = 0;
    float animationMovesCount = 0;
    int _clearTargetsLeftToRemove = 0;

    std::vector<Ref<BoosterButton>> boosterButtons;
    Ref<BoosterButton> bombCoolerBtn;
    bool boosterButtonsAnimated = false;
    /// Due as soon as the player has the board.
    std::optional<BoardStep> pendingStep;
};
