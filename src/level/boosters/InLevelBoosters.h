#pragma once

#include "board/model/TokenList.h"
#include "level/boosters/Booster.h"

namespace Match3Core::Boosters {

/// A booster that waits for the player, who may cancel it with a second tap on its button.
class WaitingBooster : public Booster {
public:
    using Booster::Booster;

protected:
    void beginWaiting();
    void endWaiting();
    virtual void OnBoosterCancel() = 0;
};

/// Removes the piece that the player taps.
class LolliPop final : public WaitingBooster {
public:
    using WaitingBooster::WaitingBooster;
    void useBooster() override;

private:
    void watchPointer();
    BasicToken* targetUnderPointer() const;
    void OnBoosterCancel() override { complete(); }
    void complete();

    bool touchDown = false;
};

/// The next swap needs no match and costs no move.
class FreeSwitch final : public WaitingBooster {
public:
    using WaitingBooster::WaitingBooster;
    void useBooster() override;

private:
    void TokensMoved();
    void OnBoosterCancel() override;
};

class ExtraMoves5 final : public Booster {
public:
    static constexpr int moveCount = 5;

    using Booster::Booster;
    void useBooster() override;
    bool isFlying() const override { return flying; }

private:
    void addMoves();

    bool flying = false;
};

/// Gives every time bomb more turns.
class BombCooler final : public Booster {
public:
    static constexpr int frizedTurnCont = 5;

    using Booster::Booster;
    void useBooster() override;
    bool isFlying() const override { return count > 0; }

private:
    void cool(BasicToken& bomb);

    /// The trails that have not arrived.
    int count = 0;
};

} // namespace Match3Core::Boosters
