/*
 * Runs the moves and the clock of a level and judges it at the end of each turn. Level state
 * events drive it: a frame advances the clock, a move raises the count, and a finished turn leads
 * to StateTurnHandler(), which checks the goal or the score for the level type. What happens in
 * mid-turn, such as a bomb or the clock running out, is only flagged and waits for that moment.
 * Ingredient levels wait longer, until the flying pieces have landed and no window covers the
 * board.
 */
#include "level/progress/LevelProgressManager.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "level/LevelState.h"
#include "level/hud/LevelHud.h"
#include "level/progress/LevelLose.h"
#include "level/progress/ScoreManager.h"
#include "net/Register.h"
#include "platform/scene/Input.h"
#include "platform/ui/Modal.h"
#include "services/sound/SoundManager.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/SettingsButtonManager.h"
#include "shell/menus/MenuManager.h"

#include <numeric>

namespace {

/// What the development key W adds.
constexpr int CHEAT_SCORE = 200000;

} // namespace

// Members are initialised in the order of their declaration, so those that read `level` must be
// declared before levelData, which moves the pointer away.
LevelProgressManager::LevelProgressManager(LevelState& levelState, std::shared_ptr<Match3Core::Level::LevelData> level,
                                           ScoreManager& score, PlayField& board,
                                           const std::vector<Point>& tokensSpawnTiles)
    : maxTime(level->timeLimit), currentTime(level->timeLimit), timerMode(level->type == LevelTypes::SCORE_TIME),
      state(levelState), levelData(std::move(level)), scoreManager(score), playField(board) {
    state.onUpdate.add(this, &LevelProgressManager::frameHandler);
    state.onMoveMade.add(this, &LevelProgressManager::stateMoveMadeHandler);
    state.onTurnInProgress.add(this, &LevelProgressManager::onTurnInProgress);
    // Relies on the numeric order of the level types. A type outside this range gets no check at
    // the end of a turn.
    if (levelData->type >= LevelTypes::SCORE_TIME && levelData->type <= LevelTypes::ORDER)
        state.onTurn.add(this, &LevelProgressManager::StateTurnHandler);
    // Comes last, because it uses the level data, the score manager and the board set above.
    trackGoals(tokensSpawnTiles);
}

LevelProgressManager::~LevelProgressManager() = default;

// Time

void LevelProgressManager::startLevel() {
    isTimerOn = timerMode && !ended;
}

void LevelProgressManager::frameHandler() {
    if (Input::keyDown(Key::W) && !ended) {
        scoreManager.addScore(CHEAT_SCORE);
        showWinMenu();
        return;
    }
    if (Input::keyDown(Key::L)) {
        GameOver(GameResult::OUT_OF_MOVES);
        return;
    }
    // Counts real seconds for the statistics. It stands before the check for covering windows, so
    // it goes on behind a menu, unlike the level's clock.
    if (++framesInSecond == Time::framesPerSecond) {
        framesInSecond = 0;
        ++realTimeCount;
    }
    if (isCovered())
        return;
    // The clock keeps its own count, so that it goes on from where it stood when a window closes.
    if (isTimerOn && ++clockFrames == Time::framesPerSecond) {
        clockFrames = 0;
        subTime();
    }
    // The last ingredient may have landed while a window was up.
    checkDropDownTargets();
}

// The HUD is attached from outside after construction, so it may still be null here and then
// counts as having no open panel.
bool LevelProgressManager::isCovered() const {
    const auto* settings = levelHud ? levelHud->settingsButton.get() : nullptr;
    return manager<MenuManager>().menuIsShowed() || (settings && settings->menuIsOpen()) || Modal::anyOpen();
}

void LevelProgressManager::subTime() {
    --currentTime;
    if (levelHud)
        levelHud->SetTimer(currentTime, maxTime);
    // Sounds again with each second at or below the bound, down to the last.
    if (currentTime <= LevelConfig::LOW_TIME_AMOUNT)
        playSound(SoundType::LOW_TIME);
    if (currentTime > 0)
        return;

    isTimerOn = false;
    // A running turn may still score, or bring extra time, so the verdict waits for
    // StateTurnHandler(). With no turn running, nothing more can come and the level is judged now.
    if (turnInProgress) {
        outOffTime = true;
        freezeBoard();
    } else {
        endByScore(GameResult::OUT_OF_TIME);
    }
}

// Does not restart a stopped clock. If it ran out in mid-turn and 15 seconds are added,
// currentTime goes from 0 to 15, and the turn's end sees that and plays on.
void LevelProgressManager::AddExtraTime(int value) {
    currentTime += value;
    if (levelHud && (isTimerOn || outOffTime))
        levelHud->SetTimer(currentTime, maxTime);
    EventManager::BlockHud(false);
}

// Moves

void LevelProgressManager::stateMoveMadeHandler() {
    // Counts the moves really made and is not lowered by extra moves, as currentTurn is.
    ++realTurnCount;
    onTurn(++currentTurn);
}

// With a limit of 30 and all 30 used, 5 extra moves set currentTurn to 25 and leave 5. It may fall
// below 0: after 2 moves, 5 extra make it -3 and leave 33.
void LevelProgressManager::AddExtraMove(int value) {
    currentTurn -= value;
}

int LevelProgressManager::movesLeft() const {
    return levelData->hasMoveLimit() ? std::max(levelData->moveLimit - currentTurn, 0) : 0;
}

bool LevelProgressManager::isOutOfMoves() const {
    // The limit is asked for first, because movesLeft() is also 0 on a level without one.
    return levelData->hasMoveLimit() && movesLeft() == 0;
}

void LevelProgressManager::checkLowMoves() {
    // Warns once in a level. The flag stays set, even when extra moves lift the count above the
    // bound again.
    if (levelData->hasMoveLimit() && movesLeft() <= LevelConfig::LOW_MOVES_COUNT && !alertedLowMoves) {
        alertedLowMoves = true;
        playSound(SoundType::LOW_MOVES);
    }
}

// The end of a turn

void LevelProgressManager::onTurnInProgress() {
    turnInProgress = true;
    // A new move cancels the pending check of the turn before, and the goal is then judged when
    // the new turn ends.
    dropDownTurnComplete = false;
}

void LevelProgressManager::onTimeBombExplosed() {
    // Only noted, so that the running turn can finish. StateTurnHandler() then ends the level.
    timeBobmExplosed = true;
}

void LevelProgressManager::StateTurnHandler() {
    // Cleared even after an ending. If the player buys more play, subTime() would otherwise take
    // the old turn as still running and wait for its end.
    turnInProgress = false;
    if (ended)
        return;
    // Comes before the goals, so an exploded bomb loses the level even in the turn that meets
    // them.
    if (timeBobmExplosed) {
        GameOver(isOutOfMoves() ? GameResult::OUT_OF_MOVES_AND_BOMB_EXPLOSED : GameResult::BOMB_EXPLOSED);
        return;
    }

    switch (levelData->type) {
    case LevelTypes::SCORE_TIME:
        // Both can be true only when time was added after the clock had run out in this turn.
        if (outOffTime && currentTime > 0)
            playOnAfterExtraTime();
        else if (outOffTime)
            endByScore(GameResult::OUT_OF_TIME);
        break;
    case LevelTypes::SCORE_MOVES:
        checkLowMoves();
        if (isOutOfMoves())
            endByScore(GameResult::OUT_OF_MOVES);
        break;
    case LevelTypes::DROP_DOWN:
        checkLowMoves();
        // The outcome is already settled, but ingredients may still be flying. Without the freeze
        // the player could make another move before checkDropDownTargets() ends the level.
        if (isOutOfMoves() || isGoalMet())
            freezeBoard();
        dropDownTurnComplete = true;
        checkDropDownTargets();
        break;
    case LevelTypes::BREAK:
        checkLowMoves();
        checkGoal();
        break;
    default:
        checkGoal();
    }
}

void LevelProgressManager::playOnAfterExtraTime() {
    // Clears what subTime() set when the time ran out. The level had not ended, so `ended` needs
    // no change.
    outOffTime = frozen = false;
    isTimerOn = true;
    if (levelHud)
        levelHud->SetTimer(currentTime, maxTime);
    state.setInputEnabled(true);
}

void LevelProgressManager::checkDropDownTargets() {
    // Called at the turn's end, on each landing and on uncovered frames, and whichever call first
    // finds all conditions met judges the turn. The flag is cleared at once, so that happens once
    // a turn.
    if (dropDownTurnComplete && dropTargetsAnimated.empty() && !ended && !isCovered()) {
        dropDownTurnComplete = false;
        checkGoal();
    }
}

void LevelProgressManager::checkGoal() {
    // The goal comes first, so a last move that meets it wins.
    if (isGoalMet())
        showWinMenu();
    else if (isOutOfMoves())
        GameOver(GameResult::OUT_OF_MOVES);
}

void LevelProgressManager::endByScore(int resultWhenShort) {
    // The given result is used only when the score falls short.
    GameOver(hasEnoughScore() ? GameResult::LEVEL_COMPLETE : resultWhenShort);
}

void LevelProgressManager::freezeBoard() {
    frozen = true;
    state.setInputEnabled(false);
}

// The score

bool LevelProgressManager::hasEnoughScore() const {
    return scoreManager.score() >= levelData->scoreNeeded[0];
}

// Counts down from the highest threshold, which needs scoreNeeded in rising order. With {1000,
// 2000, 3000}, a score of 2500 gives 2 stars and 999 gives none.
int LevelProgressManager::stars() const {
    int count = static_cast<int>(levelData->scoreNeeded.size());
    while (count > 0 && scoreManager.score() < levelData->scoreNeeded[count - 1])
        --count;
    return count;
}

int LevelProgressManager::countDropDownTargetsLeftToRemove() const {
    return std::accumulate(_dropDownTargetsLeftToRemove.begin(), _dropDownTargetsLeftToRemove.end(), 0);
}

bool LevelProgressManager::getAlmost(int result) const {
    const int type = levelData->type;
    // The comparison relies on the order of the type constants: order levels, and types numbered
    // above them, are never nearly won.
    if (result == GameResult::LEVEL_COMPLETE || result == GameResult::QUIT || type >= LevelTypes::ORDER)
        return false;
    if (type == LevelTypes::DROP_DOWN && countDropDownTargetsLeftToRemove() > Register::dropDownAlmostCount)
        return false;
    if (type == LevelTypes::BREAK && playField->numClearTargets - clearTargetsRemoved > Register::clearAlmostCount)
        return false;
    // Held in 64 bits so that multiplying by 100 does not overflow. With 10000 needed and a bound
    // of 10 percent, 9000 points pass, as 100000 <= 100000, while 8999 give 100100 and fail.
    const std::int64_t needed = levelData->scoreNeeded[0];
    return (needed - scoreManager.score()) * 100 <= needed * Register::scoreLeftAlmostPercent;
}
