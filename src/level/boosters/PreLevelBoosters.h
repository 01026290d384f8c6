#pragma once

#include "board/model/RecycleParams.h"
#include "board/model/TokenTypes.h"
#include "level/boosters/Booster.h"

namespace Match3Core::Boosters {

class ExtraTime : public Booster {
public:
    using Booster::Booster;
    void useBooster() override;

private:
    virtual int bonusTime() const { return 15; }
};

class ExtraTimeGift final : public ExtraTime {
public:
    using ExtraTime::ExtraTime;

private:
    int bonusTime() const override { return 10; }
};

// These only sound. Lucky candies come from a spawn rule that the level adds.
using ExtraMoveGift = Booster;
using LuckyCandy = Booster;

/// Turns a random simple candy into a special piece.
class SpecTokenBooster : public Booster {
public:
    using Booster::Booster;

protected:
    /// Prefers a candy that is neither covered nor on jelly; does nothing when there is no candy.
    void placeTokenInPlayFieldData(int tokenType);

private:
    static TokenParams createSpecToken(int tokenType, int tileX, int tileY, int color);
};

template <int TokenType>
class OnePieceBooster final : public SpecTokenBooster {
public:
    using SpecTokenBooster::SpecTokenBooster;

    void useBooster() override {
        Booster::useBooster();
        placeTokenInPlayFieldData(TokenType);
    }
};

using LadyBug = OnePieceBooster<TokenTypes::BLOCKER_REMOVER>;
using FruitWheel = OnePieceBooster<TokenTypes::STRIPED_MAKER>;
using ColorBomb = OnePieceBooster<TokenTypes::COLOR_BOMB>;

class StripedWrapped final : public SpecTokenBooster {
public:
    using SpecTokenBooster::SpecTokenBooster;
    void useBooster() override;
};

} // namespace Match3Core::Boosters
