/*
 * Runs a level turn by turn. A move, a merge or a booster's removal starts a turn; pieces are
 * removed, the board drops, and the check after the drop either removes new matches and drops
 * again or lets the turn go on. Once the board has settled, activated pieces and then the turn
 * processors get their say, and each may cause another drop. Only when none has work left does
 * FinishTurn give input back. _turnRunning, ignoreMode and the processors' complete flags carry
 * the state of the turn across these callbacks.
 */
#include "level/LevelState.h"

#include "board/PlayField.h"
#include "board/matching/ColorMatcher.h"
#include "board/matching/TokenRemover.h"
#include "board/matching/TokensActivator.h"
#include "board/spawning/TokenSpawner.h"
#include "board/views/BoardViews.h"
#include "level/LevelConfig.h"
#include "level/LevelManager.h"
#include "level/boosters/BoostersManager.h"
#include "level/hud/LevelHud.h"
#include "level/progress/LevelProgressManager.h"
#include "level/progress/ScoreManager.h"
#include "level/tutorial/TutorialManager.h"
#include "pieces/merges/TokenMergeProcessor.h"
#include "pieces/processors/BlockerRemoverProcessor.h"
#include "pieces/processors/ColoredTimeBombProcessor.h"
#include "pieces/processors/GrowingBlockerProcessor.h"
#include "pieces/processors/MovesFinderProcessor.h"
#include "pieces/processors/MovingTilesProcessor.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/scene/Input.h"
#include "services/sound/SoundManager.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/navigation/GameSceneManager.h"
#include "shell/navigation/UIManager.h"

namespace {

/// The pre-level boosters whose piece goes on spawning through the level.
const std::map<std::string, int> SPAWNING_BOOSTERS = {
    {BoostersManager::LADY_BUG, TokenTypes::BLOCKER_REMOVER},
    {BoostersManager::FRUIT_WHEEL, TokenTypes::STRIPED_MAKER},
    {BoostersManager::LUCKY_CANDY, TokenTypes::LUCKY_CANDY},
};

} // namespace

LevelState::LevelState() = default;
LevelState::~LevelState() = default;

// Set-up

void LevelState::awake() {
    // Without the managers there is no level to play, so nothing of the level is built and the
    // preloader takes over.
    if (!Managers::init()) {
        GameSceneManager::LoadPreloader();
        return;
    }
    playSound(SoundType::START_JINGLE);
    levelData = manager<LevelManager>().levelData;
    scoreManager = std::make_unique<ScoreManager>();
    tokenRemover = std::make_shared<TokenRemover>();
    createBoard();
    colorMatcher = std::make_unique<ColorMatcher>();
    colorMatcher->init(*playField);

    // Needs the score manager and the board's spawner, so both are made earlier; the HUD's Init
    // below in turn needs this object.
    progressManager = std::make_unique<LevelProgressManager>(*this, levelData, *scoreManager, *playField,
                                                             playField->tokenSpawner->spawnTiles());
    // UIManager gets a plain pointer; the object still belongs to this scene.
    manager<UIManager>().levelProgressManager = progressManager.get();
    addBoosterSpawnRules();
    createProcessors();
    _hud->Init(levelData, *progressManager, *scoreManager, *playField);
    subscribeToBus();
}

// The handlers are attached before Init so that no event raised during it is lost. StartLevel uses
// progressManager, which awake makes only after this method, so it relies on onInited coming later
// than that.
void LevelState::createBoard() {
    playField = makePlayField();
    playField->onInited.add(this, &LevelState::StartLevel);
    playField->onTokenAdded.add(this, &LevelState::TokenAddedHandler);
    playField->onTokenDropAnimationComplete.add(this, &LevelState::CheckCombinationsAfterDrop);
    playField->onMixed.add(this, &LevelState::CheckCombinationsAfterDrop);
    playField->Init(*this);
}

// Boosters without a spawning piece are passed over. For the others at() throws when the
// configuration has no rule for the piece, so spawnSettings must have been read by now.
void LevelState::addBoosterSpawnRules() {
    for (const BoosterPackage& booster : levelData->boosters) {
        const auto piece = SPAWNING_BOOSTERS.find(booster.id);
        if (piece != SPAWNING_BOOSTERS.end())
            playField->tokenSpawner->AddSpecTokenSpawn(LevelConfig::spawnSettings.at(piece->second));
    }
}

// The order here is the order in which ProcessTurn asks them. Those that change the board stand
// before MovesFinderProcessor, so that it looks at the board the player will get.
void LevelState::createProcessors() {
    using namespace Match3Core::Processors;
    auto movingTiles = std::make_unique<MovingTilesProcessor>(*playField);
    movingTiles->onMoveComplete = {this, &LevelState::DropTokens};
    auto shots = std::make_unique<BlockerRemoverProcessor>(*playField);
    shots->onTargetsRemoved = {this, &LevelState::DropTokens};

    turnProcessors.push_back(std::move(movingTiles));
    turnProcessors.push_back(std::move(shots));
    turnProcessors.push_back(std::make_unique<GrowingBlockerProcessor>(*playField));
    turnProcessors.push_back(std::make_unique<ColoredTimeBombProcessor>(*playField));
    turnProcessors.push_back(std::make_unique<MovesFinderProcessor>(*playField));
    for (const auto& processor : turnProcessors) {
        processor->onTurnProcessed.add(this, &LevelState::ProcessTurn);
        processor->onScore.add(this, &LevelState::TokenScoreHandler);
    }
}

// Called last in awake, because these handlers reach progressManager and the board, which must
// exist before an event can arrive.
void LevelState::subscribeToBus() {
    LevelProgressManager* progress = progressManager.get();
    EventManager::FreeSwitch.add(this, &LevelState::OnFreeSwitch);
    EventManager::RemoveToken.add(this, &LevelState::OnRemoveTokenHandler);
    EventManager::ExtraMoves.add(progress, &LevelProgressManager::AddExtraMove);
    EventManager::ExtraTime.add(progress, &LevelProgressManager::AddExtraTime);
    EventManager::TurnBombExplose.add(progress, &LevelProgressManager::onTimeBombExplosed);
    EventManager::NoAvailableMoves.add(this, &LevelState::OnNoAvailableMoves);
}

void LevelState::OnNoAvailableMoves() {
    progressManager->GameOver(GameResult::NO_AVAILABLE_MOVES);
}

// The opening drop runs through the same cascade and processors as a player's turn and ends in
// FinishTurn, which is what first gives input to the player.
void LevelState::StartLevel() {
    manager<TutorialManager>().setPlayField(*playField);
    progressManager->startLevel();
    DropTokens();
}

void LevelState::TokenAddedHandler(BasicToken* token) {
    // A pooled piece comes back with its old handlers.
    token->onScore.reattach(this, &LevelState::TokenScoreHandler);
    // Moves and merges are reported by solid pieces only; any other piece just reports its score.
    if (auto* solid = dynamic_cast<SolidToken*>(token)) {
        solid->onTokenMoved.reattach(this, &LevelState::TokenMovedHandler);
        solid->onTokenMerge.reattach(this, &LevelState::TokenMergeHandler);
    }
}

void LevelState::update() {
    onUpdate();
    if (_checkWaits && !progressManager->isCovered()) {
        // Cleared before the call, since the check may find the level covered again and set the
        // flag anew.
        _checkWaits = false;
        CheckCombinationsAfterDrop();
    }
    if (Input::keyDown(Key::I))
        OnFreeSwitch(false);
}

// Uses findManager and tests the result, because the scene may also be torn down after awake
// turned back for lack of managers.
void LevelState::onDestroy() {
    // The scene can go without an ending, as when an error leads back to the preloader.
    if (auto* boosters = findManager<BoostersManager>())
        boosters->deinitialize();
    if (auto* tutorials = findManager<TutorialManager>())
        tutorials->endLevel();
}

// Input

LevelHud& LevelState::hud() const {
    return *_hud;
}

bool LevelState::inputLocked() const {
    return _turnRunning || progressManager->isFrozen() || manager<BoostersManager>().isBoosterFlying();
}

void LevelState::setInputEnabled(bool enabled) {
    EventManager::BlockHud(!enabled);
    playField->SetElementsTouchEnabled(enabled);
}

// Only marks the swap as running, so that inputLocked holds during its animation. An accepted swap
// goes on to startTurn, a refused one to endRefusedSwap.
void LevelState::beginSwap() {
    _turnRunning = true;
}

void LevelState::endRefusedSwap() {
    _turnRunning = false;
    setInputEnabled(true);
}

// Blocks the HUD but leaves the pieces touchable, as the player still has to make the free swap.
// ignoreMode then lasts until FinishTurn clears it.
void LevelState::OnFreeSwitch(bool on) {
    ignoreMode = on;
    EventManager::BlockHud(on);
}

// Keeps one entry per booster id: three uses of the same booster give a single entry with count 3.
void LevelState::OnUseBooster(const std::string& id) {
    for (UsedBooster& used : _usedBoosters) {
        if (used.type == id) {
            ++used.count;
            return;
        }
    }
    _usedBoosters.push_back({id, 1});
}

// The turn

void LevelState::startTurn() {
    _turnRunning = true;
    setInputEnabled(false);
    playField->StopShowHint();
    onTurnInProgress();
}

void LevelState::TokenMovedHandler(const TokenMove& move) {
    // Must come before RemoveTokens, which scores the move's combinations; otherwise they would be
    // scored with the multiplier of the previous cascade.
    scoreManager->resetMultiplier();
    if (!ignoreMode)
        onMoveMade();
    startTurn();
    RemoveTokens(move);
}

void LevelState::TokenMergeHandler(const TokenMergeResult& result) {
    onMoveMade();
    startTurn();
    // Made at the first merge and kept for later ones, so its callbacks are set just once.
    if (!tokenMergeProcessor) {
        tokenMergeProcessor = std::make_unique<TokenMergeProcessor>(*playField);
        tokenMergeProcessor->onTokensMergeComplete = {this, &LevelState::DropTokens};
        tokenMergeProcessor->onScore = {this, &LevelState::TokenScoreHandler};
    }
    onTokensMerged(result);
    tokenMergeProcessor->mergeTokens(result);
    scoreManager->resetMultiplier();
}

// Sets ignoreMode first, so that the listeners of onTurnInProgress already see an uncounted turn;
// onMoveMade is not raised. A lone CLEAR_TARGET goes without a combination and thus scores none
// here, while anything else is removed and scored as one LOLLYPOP combination.
void LevelState::OnRemoveTokenHandler(const TokenList& tokens) {
    ignoreMode = true;
    startTurn();
    TokenMove removal{.tokensToRemove = tokens};
    const bool bareJelly = tokens.size() == 1 && tokens.front()->tokenType() == TokenTypes::CLEAR_TARGET;
    if (!bareJelly)
        removal.combinations.emplace_back(
            CombinationData::Params{.tokens = tokens, .type = CombinationTypes::LOLLYPOP});
    RemoveTokens(std::move(removal));
}

// Combinations take precedence; the plain list is used only when there are none. The removal may
// finish at once or later, and DropTokens has to follow once in either case. So the handler left
// from an earlier call is taken off first, or an immediate finish could drop twice: through the
// event and through the test at the end.
void LevelState::RemoveTokens(TokenMove removal) {
    tokenRemover->onTokensRemoved.remove(this, &LevelState::DropTokens);
    if (!removal.combinations.empty()) {
        tokenRemover->RemoveCombinations(removal.combinations, 0, 0, removal.affectAdjacentReactor);
    } else if (!removal.tokensToRemove.empty()) {
        tokenRemover->RemoveTokens(removal.tokensToRemove, {.superTokens = removal.superTokens,
                                                            .affectAdjacentReactors = removal.affectAdjacentReactor});
    }
    scoreManager->processCombinations(removal.combinations);

    if (tokenRemover->tokensRemoved())
        DropTokens();
    else
        tokenRemover->onTokensRemoved.add(this, &LevelState::DropTokens);
}

void LevelState::TokenScoreHandler(const CombinationList& combinations) {
    scoreManager->processCombinations(combinations);
}

// Every path that has changed the board ends here. When the pieces have landed, the board's event
// leads on to CheckCombinationsAfterDrop.
void LevelState::DropTokens() {
    playField->DropTokens();
}

void LevelState::CheckCombinationsAfterDrop() {
    _turnRunning = true; // a reshuffle by the development key has come this far without a turn
    // What the player cannot see must not go on: a window that came up in mid-turn holds the turn after its drop.
    if (progressManager->isCovered()) {
        _checkWaits = true;
        return;
    }
    // Matches made by the fall are removed and dropped again, which returns to this method; the
    // cascade ends when a check finds none.
    colorMatcher->CheckCombinations();
    if (colorMatcher->haveCombinations) {
        setInputEnabled(false);
        RemoveTokens({colorMatcher->tokensToRemove, colorMatcher->combinations, colorMatcher->superTokens});
        return;
    }

    playField->ResetJustMoved();
    const auto activator = std::make_shared<TokensActivator>();
    activator->onActivationComplete.add(this, &LevelState::DropTokens);
    // A count above zero means that pieces are going off, and onActivationComplete leads to
    // another drop. With none, the board is at rest and the processors can run.
    if (activator->ActivateTokens(playField->tokens()) > 0)
        setInputEnabled(false);
    else
        ProcessTurn();
}

// May be entered several times in a turn, and starts from the first processor each time. The
// complete flags carry the progress: if the first has moved its tiles and is marked complete, the
// pass after the resulting drop skips it and asks the second. One left unmarked would run again
// after every cascade.
void LevelState::ProcessTurn() {
    for (const auto& processor : turnProcessors) {
        if (ignoreMode && processor->ignorable())
            processor->complete = true;
        // One that works over time comes back here through a drop and the cascade check.
        if (!processor->complete && processor->processTurn())
            return;
    }
    FinishTurn();
}

void LevelState::FinishTurn() {
    for (const auto& processor : turnProcessors)
        processor->complete = false;
    // Holds for the first finished turn only, which is the settling of the opening board; the
    // boosters are thus not set up while pieces still fall.
    if (!std::exchange(_boosterInited, true))
        manager<BoostersManager>().initialize(*playField, *this);

    // The lock and input are released before onTurn, so a listener that ends the level can lock
    // them again without being overridden. ignoreMode is cleared after it, so listeners can still
    // tell what kind of turn has finished.
    _turnRunning = false;
    setInputEnabled(true);
    onTurn();
    _hud->checkAvailableBombCooler();
    ignoreMode = false;
    // Read after onTurn, because its listeners may have ended the level; then there are no
    // tutorials or button animations, but the spawner still counts the turn.
    const bool playing = !progressManager->isFrozen();
    if (playing)
        triggerTutorials();
    playField->tokenSpawner->onTurnMade();
    if (playing)
        _hud->AnimateButtons();
}

// Asks again after each finished turn while the level is being played, and leaves it to
// TutorialManager to decide what is shown. Only the STRIPED_WRAPPED request has a condition here:
// it needs a piece of both kinds on the board, and points at the first of each.
void LevelState::triggerTutorials() {
    // The board step of a pre-level booster follows its two steps in the start menu.
    constexpr int BOOSTER_BOARD_STEP = 2;
    // Sends one request per tutorial id, all with the same step and targets.
    const auto ask = [this](int step, std::initializer_list<int> tutorials, std::vector<SceneObject*> targets = {}) {
        for (const int id : tutorials)
            manager<TutorialManager>().showTutorial(StepType::GAME_PROCESS, id, levelData->lid, {}, nullptr, step,
                                                    targets);
    };
    const TokenList striped = playField->GetTokensByType(TokenTypes::STRIPED_CANDY);
    const TokenList foiled = playField->GetTokensByType(TokenTypes::FOILED_CANDY);

    if (!striped.empty() && !foiled.empty())
        ask(BOOSTER_BOARD_STEP, {TutorialTypes::STRIPED_WRAPPED}, {&striped[0]->object(), &foiled[0]->object()});
    ask(TutorialManager::NEXT_STEP, {TutorialTypes::FIRST_MATCH_TUTORIAL, TutorialTypes::STRIPED, TutorialTypes::FOILED,
                                     TutorialTypes::COLOR_BOMB, TutorialTypes::MULTI_STRIPPED});
    // It speaks of the goals that the HUD shows.
    ask(TutorialManager::NEXT_STEP, {TutorialTypes::ORDER}, {_hud->goalContainer()});
    ask(TutorialManager::NEXT_STEP, {TutorialTypes::CLEAR_BLOCKER});
    ask(BOOSTER_BOARD_STEP, {TutorialTypes::LADY_BUG, TutorialTypes::FRUIT_WHEEL, TutorialTypes::FRUIT_BOMB_TUTORIAL});
    ask(0, {TutorialTypes::CLEAR_TUTORIAL}, {_hud->goalContainer()});
    // It speaks of the ingredients and of the exits that they are brought down to.
    std::vector<SceneObject*> ingredientsAndExits;
    for (BasicToken* ingredient : playField->GetTokensByType(TokenTypes::DROP_DOWN_TARGET))
        ingredientsAndExits.push_back(&ingredient->object());
    for (const Ref<SceneObject>& exit : playField->ingredientsExits())
        ingredientsAndExits.push_back(exit.get());
    ask(0, {TutorialTypes::INGREDIENTS}, ingredientsAndExits);
}
