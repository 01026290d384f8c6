#pragma once

#include "board/matching/CombinationData.h"
#include "level/ILevelState.h"
#include "level/data/LevelData.h"
#include "platform/scene/SceneObject.h"

class ColorMatcher;
class LevelProgressManager;
class PlayField;
class ScoreManager;
class TokenMergeProcessor;
class TokenRemover;
struct TokenMove;
namespace Match3Core::Processors {
class TurnProcessor;
}

/// Builds a level when its scene opens, and runs its turns: removal, drop, cascades, activations, the end-of-turn
/// processors, and back to the player.
class LevelState final : public Component, public ILevelState {
public:
    struct UsedBooster {
        std::string type;
        int count;
    };

    LevelState();
    ~LevelState() override;

    LevelHud& hud() const override;
    bool inputLocked() const override;
    void setInputEnabled(bool enabled) override;
    void beginSwap() override;
    void endRefusedSwap() override;
    void OnUseBooster(const std::string& id) override;
    const std::vector<UsedBooster>& UsedBoosters() const { return _usedBoosters; }

    /// From the start of a swap or a turn (the opening drop is one) until the turn has finished.
    bool turnRunning() const { return _turnRunning; }

    /// Removes and scores the combinations, or else the single pieces; the board drops after that.
    void RemoveTokens(TokenMove removal);
    /// Removes the lines that a drop or a reshuffle has made; without any, goes on with the turn. While a window
    /// covers the level it waits, and goes on when the window closes.
    void CheckCombinationsAfterDrop();

    void awake() override;
    void update() override;
    void onDestroy() override;

    Ref<LevelHud> _hud;
    Ref<PlayField> playField;
    std::shared_ptr<Match3Core::Level::LevelData> levelData;
    std::unique_ptr<ScoreManager> scoreManager;
    std::unique_ptr<LevelProgressManager> progressManager;

private:
    // Set-up
    void createBoard();
    void addBoosterSpawnRules();
    void createProcessors();
    void subscribeToBus();
    void StartLevel();
    void TokenAddedHandler(BasicToken* token);

    // What starts a turn
    void TokenMovedHandler(const TokenMove& move);
    void TokenMergeHandler(const TokenMergeResult& result);
    void OnRemoveTokenHandler(const TokenList& tokens);
    void startTurn();

    // What carries it on
    void TokenScoreHandler(const CombinationList& combinations);
    void DropTokens();
    void ProcessTurn();
    void FinishTurn();
    void triggerTutorials();

    void OnFreeSwitch(bool on);
    void OnNoAvailableMoves();

    std::shared_ptr<TokenRemover> tokenRemover;
    std::unique_ptr<ColorMatcher> colorMatcher;
    std::unique_ptr<TokenMergeProcessor> tokenMergeProcessor;
    std::vector<std::unique_ptr<Match3Core::Processors::TurnProcessor>> turnProcessors;
    std::vector<UsedBooster> _usedBoosters;
    bool _boosterInited = false;
    bool _turnRunning = true;
    /// A window covers the level, and the cascade check goes on when it closes.
    bool _checkWaits = false;
};
