/*
 * Checks tweens, sequences, animator clips and the random generator by moving one scene object
 * through simulated time. A test builds its motion, lets the robot advance the clock, then
 * compares the object's position or scale with a value worked out by hand. Endings are counted
 * through one shared callback, so a test that hands it to several places checks their sum.
 */
#include "platform/core/Random.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"
#include "support/EngineTest.h"

namespace {

class Motion : public EngineTest {
protected:
    SceneObject& object = SceneObject::create("mover");
    int completions = 0;
    OnComplete count = unowned([this] { ++completions; });
};

TEST_F(Motion, ATweenReadsItsStartLateAndLandsExactly) {
    tweenLocalMoveX(object, 0.7f, 0.5f).delay(0.1f).onComplete(count);
    // The object moves after the tween is made but before its delay is over, so the tween must
    // start from 10.7 and not from where the object stood at the call.
    object.setLocalPosition({10.7f, 3, 0});
    // Less the delay of 0.1, this is 0.25 s of 0.5, half the time. Out-quad has covered 0.75 of
    // the way by then: 10.7 - 0.75 * 10 = 3.2.
    robot.wait(0.35f);
    EXPECT_NEAR(object.localPosition().x, 3.2f, 1e-3f) << "out-quad is three quarters there at half time";
    // A quarter of a second remains, and it must end on the fifteenth step, neither earlier nor
    // later.
    robot.step(14);
    EXPECT_EQ(completions, 0);
    robot.step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object.localPosition(), Vec3(0.7f, 3, 0));
}

TEST_F(Motion, AKilledTweenDoesNotCompleteAndACustomEaseMayOvershoot) {
    // At half time this ease gives 2, so the scale is 1 + 2 * (2 - 1) = 3, beyond the target of 2.
    tweenScale(object, 2, 1).ease([](float t) { return 4 * t; }).onComplete(count);
    robot.wait(0.5f);
    killTweens(object);
    robot.wait(1);
    EXPECT_NEAR(object.localScale.x, 3, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(isTweening(object));
}

TEST_F(Motion, ASequenceChainsJoinsAndLoops) {
    Sequence(&object)
        .append(tweenLocalMoveX(object, 4, 0.2f))
        .append(tweenLocalMoveX(object, 2, 0.2f).ease(Ease::Linear))
        .join(tweenScale(object, 3, 0.1f).onComplete(count))
        .appendCallback(count)
        .loops(2)
        .onComplete(count);
    // The second move runs from 0.2 to 0.4 s, so it is halfway from 4 to 2. The joined scale
    // started along with it and has just ended, which is the one completion.
    robot.wait(0.3f);
    EXPECT_NEAR(object.localPosition().x, 3, 1e-3f);
    EXPECT_EQ(completions, 1);
    // Now 0.8 s have passed, two rounds of 0.4. Each round counts the scale and the callback, and
    // the sequence adds its own end once: 2 * 2 + 1 = 5.
    robot.wait(0.5f);
    EXPECT_EQ(object.localPosition().x, 2);
    EXPECT_EQ(completions, 5);
}

TEST_F(Motion, AYoyoComesBack) {
    // The second loop runs backwards, so the scale returns to 1 and the completion comes once,
    // after both loops.
    tweenScale(object, 2, 0.25f).loops(2, LoopType::Yoyo).onComplete(count);
    robot.wait(0.25f);
    EXPECT_NEAR(object.localScale.x, 2, 1e-4f);
    robot.wait(0.25f);
    EXPECT_EQ(object.localScale.x, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Motion, EveryEaseRunsFromZeroToOne) {
    // The cast walks the values from zero up to OutBounce, so an ease declared after that one
    // would not be tested.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        EXPECT_NEAR(evaluate(static_cast<Ease>(ease), 0), 0, 1e-3f) << ease;
        EXPECT_NEAR(evaluate(static_cast<Ease>(ease), 1), 1, 1e-3f) << ease;
    }
}

TEST_F(Motion, AClipReportsItsEndEveryTimeAndAPooledObjectComesBackAtRest) {
    SceneObject& body = object.addChild("body");
    auto& animator = object.add<Animator>();
    animator.addClip("die", 0.2f).scale(body, {{0, 1}, {0.2f, 0}}).event(0.2f, count);
    for (int use = 1; use <= 2; ++use) {
        animator.setTrigger("die");
        robot.wait(0.5f);
        EXPECT_EQ(completions, use);
        EXPECT_EQ(body.localScale.x, 0);
        // Switching the object off and on stands for its return from a pool: the body must regain
        // its scale of 1, and the clip must be able to run and report again.
        object.setActive(false);
        object.setActive(true);
        EXPECT_EQ(body.localScale.x, 1);
    }
}

TEST_F(Motion, ASequenceMayEndOnAnEndlessTween) {
    Sequence(&object).appendInterval(0.5f).append(tweenLocalMoveX(object, 1, 1).ease(Ease::Linear).loops(-1));
    robot.wait(0.25f);
    EXPECT_EQ(object.localPosition().x, 0);
    // At 2 s the endless tween has run for 1.5 s, which puts it halfway through its second loop.
    robot.wait(1.75f);
    EXPECT_NEAR(object.localPosition().x, 0.5f, 1e-3f);
}

TEST_F(Motion, AClipWithoutLengthStillReportsItsEndOnce) {
    auto& animator = object.add<Animator>();
    animator.addClip("vanish", 0).event(0, count);
    animator.setTrigger("vanish");
    // Several steps are taken so that an event repeated on a later step would be counted too.
    robot.step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Motion, ASeedReplaysAndIntegerRangesLeaveOutTheirTop) {
    const auto draw = [] {
        // Seeding inside the lambda makes both calls begin from the same state.
        Random::seed(7);
        std::vector<int> values;
        std::generate_n(std::back_inserter(values), 100, [] { return Random::range(-1, 2); });
        return values;
    };
    const std::vector<int> values = draw();
    EXPECT_EQ(values, draw());
    // Equality of the sets demands two things: 2 never turns up, and each of the three lower
    // values does.
    EXPECT_EQ(std::set(values.begin(), values.end()), (std::set{-1, 0, 1}));
}

} // namespace
