#include "pieces/PiecesTest.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/effects/StripedMakerEffect.h"
#include "platform/core/Flaws.h"
#include "shell/Managers.h"

using EffectTest = PiecesTest;

TEST_F(EffectTest, EveryEffectShowsAndEndsByItself) {
    start({.board = {"RGY"}});
    board().StopShowHint();
    Flaws::take();
    auto& effects = manager<EffectManager>();
    int arrivals = 0;
    const auto arrive = [&arrivals] { ++arrivals; };

    effects.ShowIlluminateEffect({});
    effects.AddStripedCandyTape({}, TokensColors::RED, 0, 0.1f);
    effects.AddColorBombPin({}, {2, 1, 0}, TokensColors::WHITE, 0.1f);
    effects.AddSpecRemoveEffect({}, TokensColors::NONE, 0.1f);
    effects.AddBlastEffect({}, TokensColors::BLUE, 1.5f, 0.1f);
    effects.AddStripedMakerEffect({}).GoToPosition({8, 0, 0}, 1, {Owner::none(), arrive});
    effects.AddWaterTrailEffect({0, -5, 0}, {1, 2, 0}, 0.1f, {Owner::none(), arrive});
    effects.AddWaterTrailEffect({}, {}, 0, {Owner::none(), arrive});

    const char* names[] = {"IlluminateEffect", "StripesTape",       "ColorBombPin", "SpecRemoveEffect",
                           "Blast",            "StripedMakerWheel", "WaterTrail"};
    robot().wait(0.3f);
    Robot::drawNowhere();
    for (const char* name : names) {
        EXPECT_TRUE(SceneObject::find(name)) << name;
    }
    robot().wait(5);
    for (const char* name : names) {
        EXPECT_FALSE(SceneObject::find(name)) << name;
    }
    EXPECT_EQ(arrivals, 3);
    for (const std::string& flaw : Flaws::take()) {
        EXPECT_EQ(flaw.find("sprite"), std::string::npos) << flaw;
    }
}
