/*
 * Keeps the level's on-screen numbers in step with the progress, score and board objects handed to
 * Init. Changes arrive in two ways: events from those objects and from EventManager call the
 * handlers, while update polls in every frame for what has to be animated. A score event therefore
 * only sets the counting speed, and countScore moves the shown score towards the real one. Goals
 * are set up later than the rest, when the board raises onShowed, and the jelly count is read from
 * the board at that point.
 */
#include "level/hud/LevelHud.h"

#include "board/PlayField.h"
#include "level/AssetManager.h"
#include "level/ILevelState.h"
#include "level/LevelConfig.h"
#include "level/boosters/BoostersManager.h"
#include "level/hud/TaskPanel.h"
#include "level/progress/LevelProgressManager.h"
#include "level/progress/ScoreManager.h"
#include "level/views/HudFrame.h"
#include "level/views/HudViews.h"
#include "level/views/ScoreGauge.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/progress/UserDataManager.h"
#include "net/Register.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"
#include "services/util/Utils.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/SettingsButtonManager.h"
#include "shell/menus/MenuTexts.h"
#include "shell/screen/AspectRatioUtil.h"

#include <limits>

namespace {

// A gain in score is spread over at most about this many frames; onScoreHandler turns it into a
// step.
constexpr int SCORE_COUNT_FRAMES = 90;
// One extra move takes 10 frames to count up.
constexpr float MOVES_PER_FRAME = 0.1f;

std::string grouped(int number) {
    return Utils::DivideString(std::to_string(number));
}

} // namespace

void LevelHud::awake() {
    EventManager::BlockHud.add(this, &LevelHud::OnBlockHud);
    EventManager::BlockBoostersButtons.add(this, &LevelHud::OnBlockBoostersButton);
    EventManager::UpdateBoostersButtons.add(this, &LevelHud::UpdateBoostersButtons);
    EventManager::ShowBalance.add(this, &LevelHud::ShowBalance);
}

void LevelHud::Init(std::shared_ptr<Match3Core::Level::LevelData> level, LevelProgressManager& progress,
                    ScoreManager& score, PlayField& board) {
    levelData = std::move(level);
    levelProgressManager = progress;
    scoreManager = score;
    playField = board;
    progress.levelHud = this;
    progress.onTurn.add(this, &LevelHud::countMoves);
    board.onShowed.add(this, &LevelHud::StartAnimation);
    score.onScore.add(this, &LevelHud::onScoreHandler);
    manager<UserDataManager>().moneyCountChanged.add(this, [this](int gold) { balance->text = grouped(gold); });

    // Takes the sprite out of AssetManager and leaves an empty one there, so a second Init shows a
    // background only if a new one has been put in its place.
    background->sprite = std::exchange(AssetManager::instance().gameBackground, {});
    timerContainer->setActive(progress.timerMode);
    movesLabel->setActive(!progress.timerMode);
    movesText->object().setActive(!progress.timerMode);
    if (progress.timerMode)
        SetTimer(progress.currentTime, progress.maxTime);
    setCurrentMovesCount(progress.movesLeft());
    // Starts at the real count, so the first countMoves neither counts up from 0 nor bumps the
    // text.
    animationMovesCount = static_cast<float>(_currentMovesCount);
    _progressBar->setThresholds(levelData->scoreNeeded);
    setAnimateScore(0);
    object().setActive(Register::SHOW_LEVEL_HUD);

    const LevelDataShort* record = manager<GameProgressManager>().getShortLevelData(levelData->lid);
    createBoosterBtns(record ? record->restrictedBoosters : std::vector<std::string>());
    // Comes after the booster buttons are made, because it walks over them. They and the settings
    // button stay off until an event unblocks them.
    OnBlockHud(true);
}

void LevelHud::StartAnimation() {
    frame->slideIn(*playField);
    setUpGoals();
}

void LevelHud::update() {
    // Until Init has run there are no managers to read, and levelData stands for all of them.
    if (!levelData)
        return;
    countScore();
    countMoves();
    showPendingStep();
}

void LevelHud::hideTaskBars(bool value) {
    for (SceneObject* bar :
         {frame->scorePanel.get(), frame->goalPanel.get(), &_progressBar->object(), frame->settingsFrame.get()})
        bar->setActive(!value);
}

// Goals

void LevelHud::setUpGoals() {
    switch (levelData->type) {
    case LevelTypes::DROP_DOWN:
        taskPanel->Init(*levelData, TaskType::DropDown, *playField);
        levelProgressManager->onDropDownTargetRemoved.add(this, &LevelHud::updateDropTargets);
        break;
    case LevelTypes::BREAK:
        taskPanel->Init(*levelData, TaskType::ClearElements, *playField);
        _clearTargetsLeftToRemove = playField->numClearTargets;
        // The panel makes this goal with a count of 0. updateTaskItem could not raise it, because
        // TaskItem ignores delayed counts that are not lower than the shown one.
        taskPanel->updateNeededCount(0, _clearTargetsLeftToRemove);
        break;
    case LevelTypes::ORDER:
        taskPanel->Init(*levelData, TaskType::Order, *playField);
        levelProgressManager->onOrderItemRemoved.add(this, &LevelHud::orderItemRemoved);
        break;
    case LevelTypes::SCORE_TIME:
    case LevelTypes::SCORE_MOVES:
        showTargetScore();
        break;
    }
}

void LevelHud::showTargetScore() {
    // The target is the threshold of the first star, the same entry that countScore checks while
    // _stars is 0.
    const int target = levelData->scoreNeeded[0];
    goalCaption->text = localized("levelHudTarget");
    targetLabel->text = grouped(target);
    if (!AspectRatioUtil::isPhone)
        targetLabel->text += "\n" + LangManager::instance().setWordNumber("point", target);
}

void LevelHud::orderItemRemoved(const OrderItem& item) {
    taskPanel->updateTaskItem(item.itemType(), item.quantity());
}

void LevelHud::updateDropTargets(const std::vector<int>& targets) {
    // The index is the ingredient kind, which is also the goal's id. The panel skips kinds that
    // the level does not ask for.
    for (int kind = 0; kind < std::ssize(targets); ++kind)
        taskPanel->updateTaskItem(kind, targets[kind]);
}

Vec3 LevelHud::getDropDownTargetPos(int itemType) const {
    return taskPanel->getTargetItemPos(itemType);
}

SceneObject* LevelHud::goalContainer() const {
    return frame ? frame->goalPanel.get() : nullptr;
}

// Score

void LevelHud::onScoreHandler(int score, const CombinationData* combination) {
    // From 0 to 900 the step is 900 / 90 + 1 = 11, so the count takes 82 frames. The 1 keeps gains
    // under 90 moving, as their division gives 0.
    addAnimScore = (score - _animateScore) / SCORE_COUNT_FRAMES + 1;
    // The count drops at once but its text waits for the combination's delay, so the field runs
    // ahead of what the panel shows.
    if (levelData->type == LevelTypes::BREAK && combination &&
        combination->type == CombinationTypes::CLEAR_SINGLE_REMOVED)
        taskPanel->updateTaskItem(0, --_clearTargetsLeftToRemove, combination->delay);
}

void LevelHud::countScore() {
    if (_animateScore != scoreManager->score())
        setAnimateScore(std::min(_animateScore + addAnimScore, scoreManager->score()));
    // Stars follow the shown score, not the real one, and at most one is added in a frame; if a
    // step passes two thresholds, the second star comes a frame later. The STAR_COUNT test comes
    // first to keep the index within the thresholds.
    if (_stars < ScoreGauge::STAR_COUNT && _animateScore >= levelData->scoreNeeded[_stars])
        _progressBar->AddStar(_stars++);
}

void LevelHud::setAnimateScore(int value) {
    _animateScore = value;
    _progressBar->setScore(value);
    scoreText->text = MenuTexts::scoreLine(value);
}

// Moves and time

void LevelHud::countMoves() {
    // A move shows at once; extra moves are counted up.
    const int live = levelProgressManager->movesLeft();
    // With 3 shown and 8 live, the counter needs about 50 frames to reach 8. If live falls to 2,
    // min pulls it down to 2 in the same call.
    animationMovesCount = std::min(animationMovesCount + MOVES_PER_FRAME, static_cast<float>(live));
    const int shown = math::roundToInt(animationMovesCount);
    if (shown != _currentMovesCount) {
        setCurrentMovesCount(shown);
        bump(movesText->object());
    }
}

void LevelHud::setCurrentMovesCount(int value) {
    _currentMovesCount = value;
    movesText->text = levelData->hasMoveLimit() ? std::to_string(value) : "∞";
    // Without a limit the caption counts as many.
    movesLabel->get<Text>()->text = LangManager::instance().setWordNumber(
        "levelHudMoves", levelData->hasMoveLimit() ? value : std::numeric_limits<int>::max());
    movesText->color = counterColor(levelData->hasMoveLimit() && value <= LevelConfig::LOW_MOVES_COUNT);
}

void LevelHud::SetTimer(int currentTime, int maxTime) {
    const int left = std::max(currentTime, 0);
    const bool low = left <= LevelConfig::LOW_TIME_AMOUNT;
    // The image fills as time runs out: 30 seconds left of 120 give 0.75. A maxTime of 0 is raised
    // to 1 to avoid dividing by zero.
    timerImg->fillAmount = math::clamp01(1 - static_cast<float>(left) / static_cast<float>(std::max(maxTime, 1)));
    timerText->text = fmt::format("{:02}:{:02}", left / 60, left % 60);
    timerText->color = counterColor(low);
    // Bumps on each call while time is low, so the caller's rate sets the rhythm.
    if (low)
        bump(timerText->object());
}

Vec3 LevelHud::GetMovesPosition() const {
    return movesText->object().position();
}

Text& LevelHud::GetMovesTextClone() const {
    return addText(object(), "MovesTextClone", movesText->text, movesText->style, movesText->rect());
}

// The bus

bool LevelHud::inputLocked() const {
    // Before Init there is no board, which counts as locked and keeps levelState from being
    // reached through a null reference.
    return !playField || playField->levelState->inputLocked();
}

void LevelHud::OnBlockHud(bool blocked) {
    // Settings are also off while a booster waits for the player. BlockBoostersButtons bypasses
    // this method and leaves the settings button as it is.
    settingsButton->setInteractable(!blocked && !inputLocked() && !BoostersManager::boosterIsActive);
    OnBlockBoostersButton(blocked);
}

void LevelHud::ShowBalance(bool shown) {
    balance->text = grouped(manager<UserDataManager>().balance());
    balanceCanvas->setActive(shown);
    // The balance takes the place of the score panel. hideTaskBars switches the same panel, so the
    // later of the two calls wins.
    frame->scorePanel->setActive(!shown);
}
