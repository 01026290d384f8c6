#pragma once

#include "platform/core/Event.h"

class LevelHud;
struct TokenMergeResult;

/// The running level, as the board, the pieces, the boosters and the level's progress see it.
class ILevelState {
public:
    virtual ~ILevelState() = default;

    virtual LevelHud& hud() const = 0;

    /// True from the start of a swap or a turn until the turn has finished, while a booster flies to its effect, and
    /// while the level is ending. Whatever else would give the pieces' touches or the HUD back has no effect then.
    virtual bool inputLocked() const = 0;
    /// Switches the pieces' touches and the HUD together.
    virtual void setInputEnabled(bool enabled) = 0;
    virtual void beginSwap() = 0;
    /// The pieces of a refused swap are back in their cells: input returns.
    virtual void endRefusedSwap() = 0;

    /// Counts one use of a booster for the end report.
    virtual void OnUseBooster(const std::string& id) = 0;

    /// The turn is no counted move: a free switch, which needs no match, or a booster's removal.
    bool ignoreMode = false;

    /// Every frame.
    Event<> onUpdate;
    /// A turn has finished.
    Event<> onTurn;
    /// A counted move starts.
    Event<> onMoveMade;
    /// Any turn starts.
    Event<> onTurnInProgress;
    Event<const TokenMergeResult&> onTokensMerged;
};
