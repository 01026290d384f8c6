#pragma once

#include "board/model/Point.h"
#include "level/data/LevelData.h"
#include "level/progress/GameResult.h"
#include "net/ServerError.h"
#include "platform/core/Event.h"

#include <optional>
#include <set>

class CombinationData;
class LevelHud;
class LevelLose;
class LevelState;
class PlayField;
class ScoreManager;
struct LooseMenuParams;
struct TokenMergeResult;

/// Counts a level's moves, time and goals, decides when it is won or lost, and runs its ending.
class LevelProgressManager final : public Object {
public:
    /// Also places the first ingredients, on some of `tokensSpawnTiles`.
    LevelProgressManager(LevelState& levelState, std::shared_ptr<Match3Core::Level::LevelData> level,
                         ScoreManager& score, PlayField& board, const std::vector<Point>& tokensSpawnTiles);
    ~LevelProgressManager() override;

    /// Starts the clock of a timed level.
    void startLevel();
    void AddExtraMove(int value);
    void AddExtraTime(int value);
    void onTimeBombExplosed();

    /// Ends the level with a GameResult; nothing, when an ending has already begun.
    void GameOver(int cause);
    /// An ending has begun (the win menu counts), and the player has not bought it off.
    bool hasEnded() const { return ended; }
    /// The level has ended, or will as soon as the last ingredient has flown to its goal.
    bool isFrozen() const { return ended || frozen; }

    /// A menu, a question or the settings panel lies over the level. The clock stands and the turn waits, so that
    /// the level never ends unseen.
    bool isCovered() const;

    /// 0 without a move limit.
    int movesLeft() const;
    int stars() const;
    const std::vector<int>& dropDownTargetsLeftToRemove() const { return _dropDownTargetsLeftToRemove; }
    int countDropDownTargetsLeftToRemove() const;
    /// Whether a level lost with `result` was nearly won.
    bool getAlmost(int result) const;

    /// After every counted move, with the moves used.
    Event<int> onTurn;
    /// An ingredient has reached its goal icon; with those still to come, by kind.
    Event<const std::vector<int>&> onDropDownTargetRemoved;
    /// An ordered piece has reached its goal icon.
    Event<const OrderItem&> onOrderItemRemoved;

    Ref<LevelHud> levelHud;

    int realTurnCount = 0;
    /// The moves used; extra moves lower it.
    int currentTurn = 0;
    int maxTime = 0;
    /// The seconds left.
    int currentTime = 0;
    int realTimeCount = 0;
    int clearTargetsRemoved = 0;
    /// The ordered pieces still to collect.
    int itemsToOrderCount = 0;
    int gameOverReason = GameResult::LEVEL_COMPLETE;
    bool timerMode = false;

private:
    // Moves, time and the end of a turn: LevelProgressManager.cpp
    void frameHandler();
    void subTime();
    void stateMoveMadeHandler();
    void onTurnInProgress();
    void StateTurnHandler();
    /// Time gained in the turn in which the clock ran out.
    void playOnAfterExtraTime();
    void checkLowMoves();
    void checkDropDownTargets();
    void checkGoal();
    void endByScore(int resultWhenShort);
    bool hasEnoughScore() const;
    bool isOutOfMoves() const;
    void freezeBoard();

    // Goals: LevelProgressGoals.cpp
    void trackGoals(const std::vector<Point>& tokensSpawnTiles);
    /// Counts the ingredients that are still flying as arrived. Never true on a score level.
    bool isGoalMet() const;
    void placeIngredients(std::vector<Point> candidates);
    std::optional<Point> takeIngredientCell(std::vector<Point>& candidates);
    void scoreHandlerClearTargets(int score, const CombinationData* combination);
    void scoreHandlerDropDownTargets(int score, const CombinationData* combination);
    void dropDownTargetAnimationComplete(int kind);
    void scoreHandlerOrder(int score, const CombinationData* combination);
    void onTokenMergedHandler(const TokenMergeResult& mergeResult);
    void collect(BasicToken& token, OrderItem& item);
    void orderItemAnimationComplete(BasicToken* token, OrderItem* item);

    // The ending: LevelProgressEnding.cpp
    void beginEnding();
    void finish(int cause);
    void promptQuit();
    void showWinMenu();
    void levelWinMenuClosedCallback();
    void offerPlayOn();
    void levelLoseDecisionMadeHandler(int decision);
    void playOn();
    void sendEndAnalytics(const char* outcome, const char* recordType) const;
    void SendGameEndRequest();
    void SendGameEndStatistics(const Json& requestParams = Json::object());
    void gameOverRequestCompleteHandler(const Json& responce, const ServerErrors& errors);
    Json remainingElements() const;
    LooseMenuParams describeLoss() const;
    void showLevelCompleteMenu();
    void LevelMenuCompleteShowComplete();
    void ShowAdMenu(const std::string& showPointType);
    void AdShowCompleteHandler();
    void ShowLoseMenu();
    void ShowLoadingMenu();
    void LoadMap();
    void Sync();
    void SyncResult();

    LevelState& state;
    std::shared_ptr<Match3Core::Level::LevelData> levelData;
    ScoreManager& scoreManager;
    Ref<PlayField> playField;
    std::shared_ptr<LevelLose> levelLose;

    std::vector<int> _dropDownTargetsLeftToRemove;
    /// The ingredients on their way to the goal panel, by kind.
    std::multiset<int> dropTargetsAnimated;
    std::set<const BasicToken*> _itemsWaitngMoveToTarget;
    Json gameEndRequestParams;
    int _paySteps = 0;
    int framesInSecond = 0;
    /// Of the second that the clock is counting down.
    int clockFrames = 0;

    bool isTimerOn = false;
    bool turnInProgress = false;
    /// The turn is over and its check waits for the flying ingredients.
    bool dropDownTurnComplete = false;
    bool timeBobmExplosed = false;
    /// The time ran out in mid-turn.
    bool outOffTime = false;
    bool alertedLowMoves = false;
    /// No move was left when the level had already ended.
    bool boardIsDead = false;
    bool frozen = false;
    bool ended = false;
};
