/*
 * Starts effects on a plain board, lets time run and checks that they appear, report their arrival
 * and end by themselves. The checks rest on elapsed time: a wait shorter than an effect's life
 * must find it there, a longer one must not. A Ref turns false once its object is gone, which is
 * how several tests see the end. The bullet is switched off instead, so it stays readable.
 */
#include "level/LevelConfig.h"
#include "pieces/PiecesTest.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/effects/StripedCandyTape.h"
#include "pieces/effects/StripedMakerEffect.h"
#include "pieces/effects/StripesTapeEffect.h"
#include "pieces/effects/StripesTapeLine.h"
#include "pieces/guns/TommyGunBullet.h"
#include "pieces/views/EffectViews.h"
#include "platform/core/Flaws.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TubeLine.h"
#include "shell/Managers.h"
#include "support/Found.h"

using EffectTest = PiecesTest;

TEST_F(EffectTest, EveryEffectShowsAndEndsByItself) {
    start({.board = {"RGY"}});
    board().StopShowHint();
    // Empties the list, so that what is taken at the end does not come from setting up the board.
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
    // A trail of no length and no time must report its arrival too; with the wheel and the first
    // trail that makes three.
    effects.AddWaterTrailEffect({}, {}, 0, {Owner::none(), arrive});

    const char* names[] = {"IlluminateEffect",  "StripesTape", "ColorBombPin", "SpecRemoveEffect", "Blast",
                           "StripedMakerWheel", "WaterTrail"};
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

TEST_F(EffectTest, ARibbonAndAWheelThatArePlacedBackStartOver) {
    start({.board = {"RGY"}});
    StripesTapeEffect& ribbon = makeStripesTape();
    ribbon.Enable();
    int arrivals = 0;
    const OnComplete arrive{Owner::none(), [&arrivals] { ++arrivals; }};
    const Ref<StripedMakerEffect> wheel = manager<EffectManager>().AddStripedMakerEffect({});
    wheel->GoToPosition({8, 0, 0}, 0, arrive);
    robot().wait(0.2f);

    const Vec3 place{1, 2, 0};
    // Being placed back ends the first flight without an arrival. The wheel must outlive the wait
    // that follows, and the one arrival counted at the end belongs to the second flight.
    ribbon.placeBack(place);
    EXPECT_EQ(ribbon.tapeBase->position(), place);
    wheel->placeBack(place);
    robot().wait(1);
    ASSERT_TRUE(wheel);
    wheel->GoToPosition({8, 0, 0}, 0, arrive);
    robot().wait(1);
    EXPECT_FALSE(wheel);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(EffectTest, ARibbonsLineMeltsAwayOnceItsHeadHasLeftTheBoard) {
    start({.board = {"RGY"}});
    StripesTapeEffect& ribbon = makeStripesTape();
    // Guards the line, which belongs to the ribbon: once this is false, the line's colour may no
    // longer be read.
    const Ref<StripesTapeEffect> alive = &ribbon;
    ribbon.SetTapeColor(TokensColors::RED);
    ribbon.Enable();
    const TubeLine& line = *ribbon.line->tube;
    robot().wait(0.3f);
    EXPECT_EQ(line.color.a, 1);
    ASSERT_TRUE(robot().waitUntil([&] { return ribbon.tapeBase->position().x > 6 * LevelConfig::TILE_WIDTH; }, 3));
    robot().wait(0.8f);
    ASSERT_TRUE(alive) << "it flies on, off the screen";
    EXPECT_LT(line.color.a, 0.05f);
}

TEST_F(EffectTest, ATwoColouredTapeIsTintedAndEndsByItself) {
    start({.board = {"RGY"}});
    SceneObject& root = SceneObject::create("Tape");
    const Ref<StripedCandyTape> tape = root.add<StripedCandyTape>();
    const Renderer& body = addSprite(root, "fxRibbonHead", SortingLayer::Effects);
    const Renderer& trim = addSprite(body.object(), "fxRibbonSwirl", SortingLayer::Effects);
    tape->TapeBase = &body.object();
    tape->TapeLine = &root.addChild("Line");

    tape->SetTapeColor(TokensColors::BLUE);
    // Body first, then trim: the comparison depends on the order of the pair.
    EXPECT_EQ((std::array{body.color, trim.color}), EffectManager::GetMatreialColorsForColor(TokensColors::BLUE));
    tape->Enable();
    // The tape must end between 3.4 and 3.6 seconds after Enable.
    robot().wait(3.4f);
    EXPECT_TRUE(tape);
    robot().wait(0.2f);
    EXPECT_FALSE(tape);
}

TEST_F(EffectTest, AShotWithoutAFlightPlanTakesItsOwnDefaults) {
    start({.board = {"RGY"}});
    const Vec3 end{3, 2, 0};
    // Just the two ends are given. They lie about 7.2 apart, so after one step the shot must still
    // be more than 1 away from its end.
    TommyGunBullet::MakeBullet(board(), TokensColors::RED, {.startPosition = {-3, -2, 0}, .endPosition = end});
    robot().step();
    const SceneObject* bullet = SceneObject::find("TommyGunBullet");
    ASSERT_TRUE(bullet);
    const TommyGunBullet& shot = found(bullet->get<TommyGunBullet>());
    EXPECT_GT(shot.z(), 0.4f) << "it starts raised";
    EXPECT_GT(glm::distance(bullet->position(), end), 1) << "it flies, rather than jumping to its end";
    // An alpha of 0 marks the landing: the shot itself is invisible while its trail plays on, and
    // the object is switched off after that.
    ASSERT_TRUE(robot().waitUntil([&shot] { return shot.alpha() == 0; }, 3)) << "it lands";
    robot().wait(0.6f);
    EXPECT_TRUE(shot.particles->isPlaying()) << "its trail goes on where it landed";
    EXPECT_TRUE(robot().waitUntil([bullet] { return !bullet->activeSelf(); }, 3));
}
