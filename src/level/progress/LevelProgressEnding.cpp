/*
 * Takes a level from its end to the way back to the map. GameOver() and showWinMenu() begin an
 * ending, and finish() records its cause and branches. A win, a quit and two of the losses are
 * reported to the server at once, while the other losses first offer to play on, which can revive
 * the level. The answer to the report leads on to the completed menu, the ad step or the lose
 * menu. The later callbacks read gameOverReason to choose their way, so it has to be set before
 * they run.
 */
#include "level/progress/LevelProgressManager.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "level/LevelState.h"
#include "level/boosters/BoostersManager.h"
#include "level/hud/LevelHud.h"
#include "level/progress/LevelLose.h"
#include "level/progress/LevelMenuParams.h"
#include "level/progress/ScoreManager.h"
#include "level/tutorial/TutorialManager.h"
#include "net/ErrorManager.h"
#include "net/NetworkManager.h"
#include "net/Register.h"
#include "net/RequestURLS.h"
#include "net/SyncManager.h"
#include "platform/core/Log.h"
#include "services/ads/AdManager.h"
#include "services/analytics/StatisticEventsTypes.h"
#include "services/analytics/StatisticManager.h"
#include "services/review/ReviewManager.h"
#include "services/sound/SoundManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"
#include "shell/menus/level/LevelCompletedMenu.h"
#include "shell/navigation/GameSceneManager.h"
#include "shell/navigation/SceneLoadController.h"

// Deciding

void LevelProgressManager::GameOver(int cause) {
    // Noted even when the level has already ended, because playOn() reads it: a player who buys
    // more play on a dead board could not make a move.
    if (cause == GameResult::NO_AVAILABLE_MOVES)
        boardIsDead = true;
    if (ended)
        return;
    // A board without moves is no loss once the goal is met, counting ingredients still in flight.
    // An exploded bomb takes that away, and the ending then goes on with the cause as given.
    if (cause == GameResult::NO_AVAILABLE_MOVES && isGoalMet() && !timeBobmExplosed) {
        showWinMenu();
        return;
    }
    beginEnding();
    finish(cause);
}

// Once `ended` is set, further calls of GameOver() return early and turn checks stop. The clock
// and the input are halted here as well, and playOn() has to undo all three.
void LevelProgressManager::beginEnding() {
    ended = true;
    isTimerOn = false;
    manager<TutorialManager>().endLevel();
    manager<BoostersManager>().endWaitingBoosters();
    state.setInputEnabled(false);
}

void LevelProgressManager::showWinMenu() {
    LevelWinMenuParams params;
    params.levelData = levelData;
    params.movesLeft = movesLeft();
    params.scoreMult = LevelConfig::movesLeftScoreMult;
    params.scoreManager = &scoreManager;
    params.movesTextPosition = levelHud->GetMovesPosition();

    // Only the development key opens it on a score level, where play then goes on. No menu unblocks the level while
    // a booster waits, so this one has to.
    OnComplete onClosed{this, [this] {
                            if (BoostersManager::boosterIsActive)
                                state.setInputEnabled(true);
                        }};
    // With a goal to meet, the ending begins before the menu opens, so nothing else can end the
    // level behind it, and the callback is replaced by the one that calls finish().
    if (!levelData->isScoreLevel()) {
        beginEnding();
        onClosed = {this, &LevelProgressManager::levelWinMenuClosedCallback};
    }
    manager<MenuManager>().AddMenu(MenuType::LEVEL_WIN_MENU, ShowPriority::Low, params, {}, onClosed);
}

void LevelProgressManager::levelWinMenuClosedCallback() {
    // Meeting the goal is not enough by itself. With 5000 points needed, a level whose jelly is
    // all cleared at 4000 is still lost, with NOT_ENOUGH_SCORE.
    finish(hasEnoughScore() ? GameResult::LEVEL_COMPLETE : GameResult::NOT_ENOUGH_SCORE);
}

void LevelProgressManager::finish(int cause) {
    // Stored before the branches below, since describeLoss() and the request and ad callbacks all
    // read it.
    gameOverReason = cause;
    const int lid = levelData->lid;
    const int score = scoreManager.score();
    if (cause == GameResult::LEVEL_COMPLETE)
        ReviewManager::instance().ReduceStepToWatch();
    else
        ReviewManager::instance().ResetStepToWatch();

    switch (cause) {
    case GameResult::LEVEL_COMPLETE:
        gameEndRequestParams = {{"lid", lid}, {"score", score}, {"result", cause}};
        SendGameEndRequest();
        sendEndAnalytics(LevelEndStaticType::completed, "achieved_level");
        break;
    case GameResult::QUIT:
        promptQuit();
        sendEndAnalytics(LevelEndStaticType::exit, "exit_level");
        break;
    // These two losses go straight to the report, with no offer to play on. The lose menu opens
    // when the server has answered.
    case GameResult::NOT_ENOUGH_SCORE:
    case GameResult::OUT_OF_MOVES_AND_BOMB_EXPLOSED:
        sendEndAnalytics(LevelEndStaticType::failed, "level_failed");
        gameEndRequestParams = {{"score", score}, {"lid", lid}, {"result", cause}, {"almost", getAlmost(cause)}};
        SendGameEndRequest();
        break;
    case GameResult::NO_AVAILABLE_MOVES:
    case GameResult::OUT_OF_TIME:
    case GameResult::OUT_OF_MOVES:
    case GameResult::BOMB_EXPLOSED:
        // On a score level a dead board is a win if the score suffices. The second call overwrites
        // gameOverReason and takes the LEVEL_COMPLETE case, so it goes no deeper.
        if (cause == GameResult::NO_AVAILABLE_MOVES && levelData->isScoreLevel() && hasEnoughScore())
            finish(GameResult::LEVEL_COMPLETE);
        else
            offerPlayOn();
    }
}

void LevelProgressManager::promptQuit() {
    gameEndRequestParams = {{"lid", levelData->lid}, {"result", GameResult::QUIT}, {"score", scoreManager.score()}};
    SendGameEndRequest();
}

// Playing on

void LevelProgressManager::offerPlayOn() {
    sendEndAnalytics(LevelEndStaticType::failed, "level_failed");
    playSound(SoundType::LEVEL_LOSE);
    // The decision can come inside show(), and it drops the member.
    const auto offer = levelLose = std::make_shared<LevelLose>(describeLoss(), getAlmost(gameOverReason));
    // Both handlers are set before show(), because it may call them before it returns. The local
    // pointer keeps the object alive until then, even after the decision handler has reset the
    // member.
    offer->onEndRequested = {this, [this] { SendGameEndStatistics(); }};
    offer->onDecisionMade = {this, &LevelProgressManager::levelLoseDecisionMadeHandler};
    offer->show();
}

// Nothing is sent from here when the player gives up, as the offer makes its own end request. The
// cause of the loss still stands in gameOverReason, so the ad step that follows leads to the lose
// menu.
void LevelProgressManager::levelLoseDecisionMadeHandler(int decision) {
    levelLose.reset();
    if (decision == LevelLose::PLAY_ON) {
        playOn();
    } else {
        playSound(SoundType::LEVEL_LOSE);
        ShowAdMenu(ShowPointType::LEVEL_LOSE);
    }
}

// Lifts the ending but grants nothing: moves or time must come through AddExtraMove() or
// AddExtraTime(). The clock runs again only on a timed level.
void LevelProgressManager::playOn() {
    ++_paySteps;
    ended = frozen = timeBobmExplosed = outOffTime = false;
    isTimerOn = timerMode;
    // The display is drawn again because AddExtraTime() leaves it alone when the clock is stopped
    // and outOffTime is not set.
    if (timerMode)
        levelHud->SetTimer(currentTime, maxTime);
    // This has to come after `ended` is cleared, or GameOver() would return without doing
    // anything.
    if (boardIsDead)
        GameOver(GameResult::NO_AVAILABLE_MOVES);
    else
        state.setInputEnabled(true);
}

// Reporting

void LevelProgressManager::sendEndAnalytics(const char* outcome, const char* recordType) const {
    StatisticManager::SendMessage(StatisticEventsTypes::levelEnd, {{std::to_string(levelData->lid), outcome}});
    StatisticManager::CollectStatisticsEvent(recordType);
}

// The parameters are kept in a member so that a retry from the error window, which calls this
// method again, sends the same ones.
void LevelProgressManager::SendGameEndRequest() {
    manager<NetworkManager>().GetRequest(RequestURLS::END_GAME, gameEndRequestParams,
                                         {this, &LevelProgressManager::gameOverRequestCompleteHandler}, false,
                                         Register::useVirtualServer);
    SendGameEndStatistics(gameEndRequestParams);
}

// Without an argument the loop adds nothing, and only the entries gathered here are collected.
// That is the call made when the play-on offer has sent the end request itself.
void LevelProgressManager::SendGameEndStatistics(const Json& requestParams) {
    using StatisticManager::AddEndGameStatistics;
    AddEndGameStatistics("t", "end_game");
    for (const auto& parameter : requestParams.items())
        AddEndGameStatistics(parameter.key(), parameter.value());
    AddEndGameStatistics("time", realTimeCount);
    AddEndGameStatistics("pay_steps", _paySteps);

    // Stays null, and so empty, until the first push_back makes it an array. With no boosters
    // used, the entry is left out altogether.
    Json boosters;
    for (const LevelState::UsedBooster& used : state.UsedBoosters())
        boosters.push_back({{"type", used.type}, {"count", std::to_string(used.count)}});
    if (!boosters.empty())
        AddEndGameStatistics("use_boosters", boosters);

    AddEndGameStatistics("elements", remainingElements());
    // Seconds left on a timed level, otherwise moves left: a limit of 30 with 22 used gives 8.
    // Unlike movesLeft(), this is not held at 0.
    AddEndGameStatistics("step_time_after", timerMode ? currentTime : levelData->moveLimit - currentTurn);
    StatisticManager::CollectEndGameStatistics();
}

// The shape depends on the level type: the score, a count of ingredients or jelly, or, for orders,
// an array with one object for each ordered item.
Json LevelProgressManager::remainingElements() const {
    if (levelData->isScoreLevel())
        return scoreManager.score();
    if (levelData->type == LevelTypes::DROP_DOWN)
        return countDropDownTargetsLeftToRemove();
    if (levelData->type != LevelTypes::ORDER)
        return playField->numClearTargets - clearTargetsRemoved;
    Json orders = Json::array();
    for (const OrderItem& item : levelData->itemsToOrder)
        orders.push_back({{"itemType", item.itemType()}, {"amount", item.quantity()}});
    return orders;
}

// Runs for the reports sent by SendGameEndRequest(). A win and a quit still pass through the ad
// step, while a loss reported this way opens the lose menu directly.
void LevelProgressManager::gameOverRequestCompleteHandler(const Json& /*responce*/, const ServerErrors& errors) {
    if (!errors.empty()) {
        // The level is over, so a player who gives up on the report has nowhere to go but the map.
        ErrorManager::ShowError(errors.front(), {this, &LevelProgressManager::SendGameEndRequest},
                                {this, &LevelProgressManager::ShowLoadingMenu});
        return;
    }
    Log::debug("LevelProgressManager.gameOverRequestCompleteHandler() gameOverReason:{}", gameOverReason);
    if (gameOverReason == GameResult::LEVEL_COMPLETE)
        showLevelCompleteMenu();
    else if (gameOverReason == GameResult::QUIT)
        ShowAdMenu(ShowPointType::LEVEL_QUIT);
    else
        ShowLoseMenu();
}

// The way out

void LevelProgressManager::showLevelCompleteMenu() {
    playSound(SoundType::LEVEL_WIN);
    const LevelCompleteMenuParams params(levelData->lid, stars(), scoreManager.score());
    manager<MenuManager>().AddMenu(MenuType::LEVEL_COMPLETED_MENU, ShowPriority::Low, params, {},
                                   {this, &LevelProgressManager::LevelMenuCompleteShowComplete});
}

void LevelProgressManager::LevelMenuCompleteShowComplete() {
    ShowAdMenu(ShowPointType::LEVEL_WIN);
}

void LevelProgressManager::ShowAdMenu(const std::string& showPointType) {
    Log::debug("LevelProgressManager.ShowAdMenu() showPointType:{}", showPointType);
    AdManager& adverts = manager<AdManager>();
    // If the show point is reached, the ending waits for the ad's completion event. If not, the
    // same handler is called at once, so both ways continue alike.
    if (adverts.showPointReached(showPointType))
        adverts.onAdShowComplete.add(this, &LevelProgressManager::AdShowCompleteHandler);
    else
        AdShowCompleteHandler();
}

void LevelProgressManager::AdShowCompleteHandler() {
    // Taken off first, so that a later ad cannot run this ending again. It is also reached without
    // an ad, when no handler was added.
    manager<AdManager>().onAdShowComplete.remove(this, &LevelProgressManager::AdShowCompleteHandler);
    if (gameOverReason == GameResult::LEVEL_COMPLETE)
        ShowLoadingMenu();
    else
        ShowLoseMenu();
}

// Used both for the offer and for the last lose menu. The level data is shared with the result and
// the counts are copied, so they stay as they were at the time of the call.
LooseMenuParams LevelProgressManager::describeLoss() const {
    LooseMenuParams loss;
    loss.levelId = levelData->lid;
    loss.gameOverReason = gameOverReason;
    loss.levelData = levelData;
    loss.score = scoreManager.score();
    loss.ingredientsLeft = countDropDownTargetsLeftToRemove();
    loss.clearTargetsRemoved = clearTargetsRemoved;
    loss.itemsToOrder = itemsToOrderCount;
    loss.numClearTargets = playField->numClearTargets;
    return loss;
}

void LevelProgressManager::ShowLoseMenu() {
    Log::debug("LevelProgressManager.ShowLoseMenu()");
    manager<MenuManager>().AddMenu(MenuType::LOOSE_MENU, ShowPriority::Low, describeLoss());
}

void LevelProgressManager::ShowLoadingMenu() {
    manager<MenuManager>().SceneLoadingMenu->Show({this, &LevelProgressManager::LoadMap});
}

// With the virtual server a sync comes first, and SyncResult() loads the map afterwards.
void LevelProgressManager::LoadMap() {
    if (Register::useVirtualServer)
        Sync();
    else
        GameSceneManager::LoadMap();
}

void LevelProgressManager::Sync() {
    // Raised only for the time of this sync. SyncResult() lowers it again before the map loads.
    SyncManager::updateAfterSync = true;
    SyncManager::SendSyncRequest({this, &LevelProgressManager::SyncResult});
}

void LevelProgressManager::SyncResult() {
    SyncManager::updateAfterSync = false;
    GameSceneManager::LoadMap();
}
