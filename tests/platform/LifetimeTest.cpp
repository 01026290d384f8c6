/*
 * Checks when callbacks run, and that they stop with the object or scene they belong to. Probe
 * writes what happens to it into the fixture's trace, so the tests can compare the exact order.
 * sources() offers one way to set up each kind of callback, and two tests run the same scenario
 * over the whole list. Many tests step once and clear the trace first, so that the start of their
 * probes is not in it.
 */
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Trace = std::vector<std::string>;

class Probe final : public Component {
public:
    explicit Probe(Trace& target) : trace(target) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void note(const std::string& what) { trace.push_back(object().name + " " + what); }
    void hear() { note("heard"); }

    // The function is taken by value because it must live in the routine's own frame: the caller's
    // temporary is gone by the time the delay ends.
    Routine after(float delay, std::function<void()> then) {
        co_await seconds(delay);
        then();
    }

    Routine nested() {
        Routine inner = after(0.1f, [this] { note("inner"); });
        // Waits for the inner routine to finish, so "inner" comes before "outer" in the trace.
        co_await std::move(inner);
        co_await endOfFrame();
        note("outer");
    }

    Trace& trace;
};

// A helper without a scene object, whose life depends on who holds it. It counts into a variable
// outside itself, which can still be read when it is gone.
class Counter final : public Helper {
public:
    explicit Counter(int& target) : count(target) {}
    void hear() { ++count; }

    int& count;
};

class Lifetime : public EngineTest {
protected:
    // The engine has to go here, in the body. The trace and the event are members of this class
    // and are destroyed before the base class, while probes that are torn down still write
    // "disable" and "destroy".
    ~Lifetime() override { engine.reset(); }

    Probe& probe(const char* name) { return SceneObject::create(name).add<Probe>(trace); }

    /// Every kind of callback, each calling `then` within 0.2 s.
    std::map<std::string, std::function<void(Probe&, std::function<void()>)>> sources() {
        return {
            {"handler",
             [this](Probe& owner, auto then) {
                 event.add(&owner, then);
                 // The delayed call that raises the event is unowned on purpose, so it fires even
                 // if the probe is gone, and what is tested is the handler's own tie to its owner.
                 delayCall(0.1f, unowned([this] { event(); }));
             }},
            {"delayed call", [](Probe& owner, auto then) { owner.invoke(0.1f, then); }},
            {"routine", [](Probe& owner, auto then) { owner.startRoutine(owner.after(0.1f, then)); }},
            {"tween", [](Probe& owner, auto then) { tweenScale(owner.object(), 2, 0.1f).onComplete(unowned(then)); }},
            {"sequence",
             [](Probe& owner, auto then) {
                 // The callback sits at 0.1 s, with a tween after it, so the sequence is still
                 // running when the callback destroys the target.
                 Sequence(&owner)
                     .appendInterval(0.1f)
                     .appendCallback(unowned(then))
                     .append(tweenScale(owner.object(), 2, 0.05f));
             }},
            {"clip",
             [](Probe& owner, auto then) {
                 auto& animator = owner.object().add<Animator>();
                 // The event comes at 0.1 s of a clip that lasts 0.15 s, so it too fires before
                 // the end.
                 animator.addClip("go", 0.15f).scale(owner.object(), {{0, 1}, {0.15f, 2}}).event(0.1f, unowned(then));
                 animator.setTrigger("go");
             }},
            {"request",
             [](Probe& owner, auto then) {
                 http().send({"http://localhost/"}, {&owner, then});
             }},
        };
    }

    Trace trace;
    Event<> event;
};

TEST_F(Lifetime, ACallbackIsDroppedWithItsOwnerOrItsScene) {
    Scenes::add("Empty", [] {});
    for (const auto& [kind, arm] : sources()) {
        SCOPED_TRACE(kind);
        int calls = 0;
        Probe& destroyed = probe("destroyed");
        arm(destroyed, [&] { ++calls; });
        destroyed.object().destroy();
        robot.wait(0.3f);

        // Holds back the answer to the request, which might otherwise arrive during the two steps
        // before the scene is unloaded.
        machine.http.stalled = true;
        arm(probe("unloaded"), [&] { ++calls; });
        robot.step(2);
        Scenes::load("Empty");
        // The load takes effect in this step. The answer is let through after it, when its owner
        // is gone.
        robot.step();
        machine.http.stalled = false;
        robot.wait(0.3f);
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(Lifetime, AnObjectMayDestroyItselfInItsOwnCallback) {
    for (const auto& [kind, arm] : sources()) {
        SCOPED_TRACE(kind);
        const Ref<Probe> ref = probe("doomed");
        int calls = 0;
        arm(*ref, [&calls, self = ref.get()] {
            // Destroying twice must do no harm, and the probe and its object's name must stay
            // readable until the callback has returned.
            self->object().destroy();
            self->object().destroy();
            self->note("still readable");
            ++calls;
        });
        robot.wait(0.3f);
        EXPECT_EQ(calls, 1);
        // Once the frame is over, the reference must have become empty by itself.
        EXPECT_FALSE(ref);
    }
}

TEST_F(Lifetime, WhatAFinishedRoutineOrTweenHeldMayStopOthersAsItGoes) {
    Probe& owner = probe("p");
    Probe& other = probe("other");
    int freed = 0;
    const auto holder = [&] {
        const auto goodbye = [&](void*) {
            ++freed;
            other.stopAllRoutines();
            killTweens(other);
        };
        // The pointer is null, but a shared_ptr built with a deleter still calls it when the last
        // copy goes. So goodbye runs exactly when the engine lets go of the callback.
        return [held = std::shared_ptr<void>(nullptr, goodbye)](auto...) {};
    };
    owner.startRoutine(owner.after(0.1f, holder()));
    tweenValue(&owner, 0, 1, 0.2f, holder());
    // These two last 9 s and are still running when the holders are released, so goodbye takes
    // them out while the engine is clearing up the finished ones.
    other.startRoutine(other.after(9, [] {}));
    tweenScale(other.object(), 2, 9);
    robot.wait(0.3f);
    // One for the routine and one for the tween.
    EXPECT_EQ(freed, 2);
}

TEST_F(Lifetime, AllOfASceneAwakesBeforeAnyStartsAndPersistentObjectsStay) {
    probe("kept").object().makePersistent();
    probe("old");
    Scenes::add("Next", [this] {
        probe("a");
        probe("hidden").object().setActive(false);
        probe("b");
    });
    robot.step();
    trace.clear();
    Scenes::load("Next");
    // load() itself changes nothing; the old scene goes and the new one comes in the next step.
    EXPECT_TRUE(trace.empty());
    robot.step();
    // "hidden" is missing because it was made inactive before the scene awoke, and "kept" because
    // the change of scene does not touch it.
    EXPECT_THAT(trace, ElementsAre("old disable", "old destroy", "a awake", "a enable", "b awake", "b enable",
                                   "a start", "b start"));
    EXPECT_TRUE(SceneObject::find("kept"));
}

TEST_F(Lifetime, DeactivatingEndsRoutinesButNotDelayedCallsOrTweens) {
    Probe& owner = probe("p");
    robot.step();
    trace.clear();
    owner.startRoutine(owner.after(0.1f, [&] { owner.note("routine"); }));
    owner.invoke(&Probe::hear, 0.1f);
    tweenScale(owner.object(), 2, 0.1f);
    owner.object().setActive(false);
    // Switching the object on again must not bring back the routine that the first deactivation
    // ended.
    owner.object().setActive(true);
    owner.object().setActive(false);
    robot.wait(0.2f);
    EXPECT_THAT(trace, ElementsAre("p disable", "p enable", "p disable", "p heard"));
    // The tween reached its end although its object was inactive.
    EXPECT_EQ(owner.object().localScale.x, 2);
}

TEST_F(Lifetime, AnEventWalksASnapshotAndCountsRepeatedHandlers) {
    Probe& twice = probe("twice");
    Probe& late = probe("late");
    trace.clear();
    event.add(&twice, [&] {
        // Takes away one of the two registrations below, not both. In the first round both are
        // still heard, since that round walks the list as it was when it began, and for the same
        // reason "late" is not heard yet.
        event.remove(&twice, &Probe::hear);
        event.reattach(&late, &Probe::hear);
    });
    event.add(&twice, &Probe::hear);
    event.add(&twice, &Probe::hear);
    event();
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("twice heard", "twice heard"));
    // One registration of "twice" is left. It is removed during this round, but is heard once more
    // from the snapshot.
    event();
    EXPECT_THAT(trace, ElementsAre("twice heard", "late heard"));
}

TEST_F(Lifetime, CallbacksKeepAHelperAliveUnlessTheyAreWeak) {
    int count = 0;
    auto helper = std::make_shared<Counter>(count);
    const Ref<Counter> watched = helper.get();
    event.add(weak(helper.get()), &Counter::hear);
    delayCall(0.1f, {helper.get(), &Counter::hear});
    // From here the pending delayed call alone keeps the helper alive, as the event holds it
    // weakly.
    helper.reset();
    event();
    robot.wait(0.2f);
    event();
    // One from the first event and one from the delayed call, which then lets the helper go. The
    // second event finds nobody.
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(watched);
}

TEST_F(Lifetime, DelayedCallsRunInOrderOnTheirFrameAndCanBeCancelled) {
    Probe& owner = probe("p");
    robot.step();
    trace.clear();
    owner.invoke(0.2f, [&] { owner.note("first"); });
    owner.invoke(0.2f, [&] {
        // A delay of 0 means the next frame, even when it is asked for in the middle of this one.
        owner.invoke(0, [&] { owner.note("next frame"); });
        // The named call is due in this same frame, but comes later in the order, so it can still
        // be cancelled.
        owner.cancelInvoke("named");
    });
    owner.invoke("named", 0.2f, [&] { owner.note("cancelled"); });
    owner.invoke(&Probe::hear, 0.1f);
    owner.cancelInvoke(&Probe::hear);
    owner.startRoutine(owner.nested());
    // At 60 frames per second 0.2 s is 12 frames. After 11 of them the routine's delay of 0.1 s is
    // over and the calls are not yet due; they run in the step that follows.
    robot.step(11);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("p inner", "p outer"));
    robot.step();
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("p first"));
    robot.step();
    EXPECT_THAT(trace, ElementsAre("p next frame"));
}

} // namespace
