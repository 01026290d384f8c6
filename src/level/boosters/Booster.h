#pragma once

#include "platform/core/Object.h"

#include <string>

class BoosterButton;
class ILevelState;
class PlayField;

namespace Match3Core::Boosters {

/// One use of a booster. It is dropped with its level.
class Booster : public Object {
public:
    Booster(std::string packageId, ILevelState& level, PlayField& board)
        : id(std::move(packageId)), levelState(level), playField(board) {}

    /// Plays the sound of a use.
    virtual void useBooster();
    /// Whether its animation is on the way to giving input back.
    virtual bool isFlying() const { return false; }
    /// Unblocks the booster buttons.
    void init();

    const std::string& boosterId() const { return id; }

    bool enable = true;

protected:
    /// Its button in the HUD, if it has one.
    BoosterButton* button() const;

    const std::string id;
    ILevelState& levelState;
    PlayField& playField;
};

} // namespace Match3Core::Boosters
