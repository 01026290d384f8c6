/*
 * Tools for looking at levels by hand, built as tests: without its environment variable a test
 * does nothing. N picks one generated level to photograph, dump or trace, R a range of levels to
 * play at random, F a filmed fall, and S a comparison of seeds and turn lengths. They drive a
 * level session frame by frame through its robot and write to stderr or to pictures in /tmp. No
 * expectation is stated, so the output has to be read. The random play relies on atRest, which
 * checks the board between moves.
 */
#include "autoplay/MixedLevel.h"
#include "dev/autoplay/Play.h"
#include "support/LevelTest.h"
TEST(Look, Shot) {
    const char* e = getenv("N");
    if (!e)
        return;
    int n = atoi(e);
    Autoplay::LevelSession s(mixedLevel(n), n);
    s.openLevel();
    s.robot.wait(0.3f);
    (void)s.robot.waitUntil([&] { return s.board().awaitsMove(); });
    s.robot.wait(4.4f);
    Robot::screenshot(fmt::format("/tmp/board-{}.png", n), 1000);
}
TEST(Look, Dump) {
    const char* e = getenv("N");
    if (e)
        std::cerr << mixedLevel(atoi(e)) << "\n";
}
#include "level/ScoreManager.h"
// Plays the level at random and, if a turn drags on, prints what kept it going. The counters are
// filled by board events and read by the hook that runs after a frame.
TEST(Look, Why) {
    const char* e = getenv("N");
    if (!e)
        return;
    int n = atoi(e);
    Json d = mixedLevel(n);
    Autoplay::LevelSession s(d, n);
    s.openLevel();
    std::map<int, int> added;
    long last = Time::frameCount();
    int drops = 0, mixes = 0;
    // Starting afresh on every turn makes the printed counts belong to the long turn alone.
    s.level().onTurn.add(Owner::none(), [&] {
        added.clear();
        last = Time::frameCount();
        drops = mixes = 0;
    });
    s.board().onTokenAdded.add(Owner::none(), [&](BasicToken* t) { ++added[t->tokenType()]; });
    s.board().onTokenDropAnimationComplete.add(Owner::none(), [&] { ++drops; });
    s.board().onMixed.add(Owner::none(), [&] { ++mixes; });
    s.robot.afterFrame = [&] {
        // Equality makes this fire at one exact frame: 12000 frames after the last turn, which is
        // 200 seconds at 60 frames a second, or at the absolute frame given in AT.
        if (Time::frameCount() - last == 12000 || (getenv("AT") && Time::frameCount() == atoi(getenv("AT")))) {
            std::cerr << n << " colours " << d["numberOfColours"] << " maker " << d["stripedMakerSpawn"] << " remover "
                      << d["blockerRemoverSpawn"] << " drops " << drops << " mixes " << mixes << " added";
            for (auto [t, c] : added)
                std::cerr << " " << t << ":" << c;
            std::cerr << "\n";
            Robot::screenshot(fmt::format("/tmp/board-{}.png", n), 700);
            // Ends the whole process at once, without destructors, so no later test runs.
            _exit(0);
        }
    };
    std::cerr << Autoplay::playLevel(s, Autoplay::Policy::Random, n).toJson() << "\n";
}
#include "builtin/ServerContent.h"
#include "level/LevelProgressManager.h"
#include "pieces/obstacles/ElementToClear.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/EventManager.h"
#include <sys/wait.h>
using namespace Autoplay;
// Returns the first thing found out of place, or an empty string when the board is at rest. The
// model is checked on every call; with views set, positions, fading and the like are checked too,
// which only makes sense once the animations have had time to end.
static std::string atRest(LevelSession& s, bool views) {
    auto& b = s.board();
    auto& p = *s.level().progressManager;
    int hp = 0;
    for (auto* j : b.GetAllClearTargets()) {
        hp += j->hp;
        if (views && glm::distance(j->position(), BasicToken::cellPosition(j->cell())) > 0.02f)
            return "jelly off";
        if (views && (j->alpha() < .99f || j->mainRenderer->color.a < .99f))
            return "jelly faded";
    }
    // What is left plus what was removed must equal the total: with targets of hp 2 and 1 on the
    // board and 4 removed, numClearTargets has to be 7.
    if (s.level().levelData->type == 3 && hp + p.clearTargetsRemoved != b.numClearTargets)
        return fmt::format("jelly count {} {} {}", hp, p.clearTargetsRemoved, b.numClearTargets);
    // The chain stops at the first match, so its order decides which word is reported. The branch
    // with continue divides it: above it is mostly state, below it only looks. A selected token
    // skips the looks, because it hovers and would fail the z check.
    for (auto* t : b.GetAllTokens()) {
        const char* w = nullptr;
        auto* so = t->asSolid();
        if (t->removed)
            w = "removed";
        else if (t->activated())
            w = "activated";
        else if (so && so->immuneToRemoval)
            w = "immune";
        else if (so && !so->dispatchMove)
            w = "dispatch";
        else if (t->orderItemAnimation)
            w = "orderanim";
        else if (t->removeAnimation)
            w = "removeAnim";
        else if (!b.hasTile(t->tileX, t->tileY))
            w = "notile";
        else if (t->tokenType() == 10 && b.isDropDownExit(t->tileX, t->tileY) && getenv("EXITS"))
            w = "onexit";
        else if (!t->touchEnabled)
            w = "touch";
        else if (so && so->justUnblocked() && views)
            w = "unblocked";
        else if (!views || t == b.selectedToken())
            continue;
        else if (glm::distance(t->position(), BasicToken::cellPosition(t->cell())) > 0.02f)
            w = "position";
        else if (glm::distance(t->targetPosition, BasicToken::cellPosition(t->cell())) > 0.02f)
            w = "target";
        else if (t->alpha() < .99f)
            w = "alpha";
        else if (!t->mainRenderer->isActiveAndEnabled())
            w = "hidden";
        else if (glm::distance(t->object().localScale, Vec3(1)) > .02f)
            w = "scale";
        else if (std::abs(t->object().angle()) > 1)
            w = "angle";
        else if (std::abs(t->z()) > .02f)
            w = "z";
        else if (t->mainRenderer->sortingLayer != SortingLayer::Pieces)
            w = "layer";
        if (w)
            return fmt::format("{} type {} at {},{}", w, t->tokenType(), t->tileX, t->tileY);
    }
    return {};
}
// Plays one level for up to 60 rounds with a mixture of swaps, boosters and stray input, and stops
// at the first problem the referee holds. Level, session, player and action stream are all seeded
// from n, so a reported number can be played again.
static void monkey(int n) {
    LevelSession s(mixedLevel(n), n);
    s.openLevel();
    Referee ref(s);
    Player pl(Policy::Random, n);
    RandomStream r(n + 7);
    auto& p = *s.level().progressManager;
    auto& b = s.board();
    const char* act = "open";
    // The upper bound of range is exclusive, so coordinates run from 0 to 8. Braces fix the order
    // of the draws: x, then y.
    auto cell = [&] { return Point{r.range(0, 9), r.range(0, 9)}; };
    for (int turn = 0; turn < 60 && !ref.problem(); ++turn) {
        long t0 = Time::frameCount();
        // Runs the level until it wants a move. 36000 frames, ten minutes at 60 a second, count as
        // a hang; the break leaves only this inner loop, and the check after it ends the game.
        while (!b.awaitsMove() && !p.hasEnded()) {
            if (Time::frameCount() - t0 > 36000) {
                ref.report("hang");
                break;
            }
            // About one frame in 200 gets a swipe instead of a plain step, to try input in the
            // middle of a turn. The draw comes before the test of turn, so it is also spent during
            // the opening, when no swipe is made.
            if (r.range(0, 200) == 0 && turn) {
                Point c = cell();
                s.swipe(c, c + NEIGHBOR_OFFSETS[r.range(0, 4)]);
            } else
                s.robot.step();
        }
        if (p.hasEnded() || ref.problem())
            break;
        // About one round in three waits for the animations and checks the looks as well; the
        // others act at once, while views may still be moving.
        bool views = r.range(0, 3) == 0;
        if (views)
            s.robot.wait(1.8f);
        // The wait may have changed the state, so the board is asked again. A round skipped here
        // still counts towards the 60.
        if (!b.awaitsMove())
            continue;
        if (auto w = atRest(s, views); !w.empty()) {
            ref.report(w);
            break;
        }
        // One draw from 0 to 99 picks the action: 8 in 100 remove a piece, 10 switch freely, 3
        // press M, 9 swipe anywhere, 6 tap, and the other 64 make a swap the player chose. If the
        // player finds none although the board awaits a move, that is reported as a problem.
        int k = r.range(0, 100);
        Point c = cell();
        Point o = c + NEIGHBOR_OFFSETS[r.range(0, 4)];
        if (getenv("V"))
            std::cerr << Time::frameCount() << " turn " << turn << " k " << k << " " << c.ToString() << o.ToString()
                      << "\n";
        if (k < 8) {
            // act is kept only for the report, where it names the last kind of action tried, even
            // if the cell offered nothing to act on.
            act = "lolly";
            BasicToken* t = b.GetToken(c.x, c.y);
            if (!t)
                t = b.GetElementToClear(c.x, c.y);
            if (t && t->tokenType() != 10)
                EventManager::RemoveToken({t});
        } else if (k < 18) {
            act = "free";
            auto *x = b.getSolidToken(c.x, c.y), *y = b.getSolidToken(o.x, o.y);
            if (x && y && !x->blocked() && !y->blocked()) {
                // The free switch has to be armed before the swipe that uses it, and only if both
                // cells hold unblocked solid tokens.
                EventManager::FreeSwitch(true);
                s.swipe(c, o);
            }
        } else if (k < 21) {
            act = "M";
            s.robot.hitKey(Key::M);
        } else if (k < 30) {
            act = "any";
            s.swipe(c, o);
        } else if (k < 36) {
            act = "tap";
            s.robot.tap(s.screenPoint(c));
        } else if (auto w = pl.chooseSwap(s.level())) {
            act = "swap";
            if (getenv("V"))
                std::cerr << "  " << w->from.ToString() << b.GetToken(w->from.x, w->from.y)->tokenType()
                          << w->to.ToString() << b.GetToken(w->to.x, w->to.y)->tokenType() << "\n";
            // Here k is at least 36, so 36 to 49 swap by two taps and 50 to 99 by a swipe, which
            // exercises both ways of input.
            if (k < 50) {
                s.robot.tap(s.screenPoint(w->from));
                s.robot.tap(s.screenPoint(w->to));
            } else
                s.swipe(w->from, w->to);
        } else
            ref.report("no move");
    }
    if (ref.problem()) {
        std::cerr << fmt::format("{} after {} frame {}: {}\n", n, act, Time::frameCount(), *ref.problem());
        if (getenv("V"))
            Robot::screenshot("/tmp/board-m.png");
    }
}
// Plays the levels of a range written as 5-9; both ends are needed. With equal ends, as in 7-7,
// the level runs in this very process instead of a child.
TEST(Look, Monkey) {
    const char* e = getenv("R");
    if (!e)
        return;
    int a, z;
    sscanf(e, "%d-%d", &a, &z);
    Log::setLevel(Log::Level::Error);
    // Built and destroyed before the first fork, so that whatever it sets up for the whole process
    // is inherited by the children.
    LevelSession(mixedLevel(1), 1);
    for (int n = a; n <= z; ++n) {
        if (a == z) {
            monkey(n);
            return;
        }
        // A child per level keeps a crash from ending the run. The child leaves by _exit, or it
        // would carry on with the parent's loop and the remaining tests.
        if (fork() == 0) {
            monkey(n);
            _exit(0);
        }
        int st;
        // Waiting here runs the levels one after another. The status shows only crashes and failed
        // exits: a problem found by monkey is printed, but the child still exits with 0.
        wait(&st);
        if (st)
            std::cerr << n << " crashed\n";
    }
}
using Film = LevelTest;
TEST_F(Film, Fall) {
    if (!getenv("F"))
        return;
    // Columns 1 to 3 lead from row 5 to row 2 of columns 5 to 7.
    Json portals = Json::array();
    for (int x = 1; x < 4; ++x)
        portals.push_back({{x, 5, 13}, {x + 4, 2, 13}});
    Json step = {{"t", "m"}, {"v1", 1}, {"v2", 0}};
    launch({.board = {"", "", "#ooo#ooo", "#oXo#ooo", "#oooooo#", "#ooo#RRo", "#####ooR", "", "##ooo"},
            .jelly = {"", "", "", "", "", "", "", "", "..12"},
            .spawners = {"", "", ".vvv"},
            .keys = {{"portals", portals},
                     {"movingTiles",
                      {{{"id", 1}, {"x", 2}, {"y", 8}, {"motion", {step, step}}, {"yoyo", true}},
                       {{"parent", 1}, {"x", 3}, {"y", 8}, {"motion", nullptr}},
                       {{"parent", 1}, {"x", 4}, {"y", 8}, {"motion", nullptr}}}}}});
    openLevel();
    robot().wait(0.25f);
    Robot::screenshot("/tmp/board-f0.png", 800);
    finishTurn();
    robot().wait(1.5f);
    swipe({7, 6}, {7, 5});
    for (int i = 1; i < 6; ++i) {
        // The pictures fall 36, 42, 48, 54 and 86 frames after the swipe, closest together while
        // the pieces are under way.
        robot().step(i == 1 ? 36 : i < 5 ? 6 : 32);
        Robot::screenshot(fmt::format("/tmp/board-f{}.png", i), 800);
    }
}
TEST(Look, Seeded) {
    if (!getenv("S"))
        return;
    // Opens a level under two session seeds and compares the colours in token order. "same" means
    // that the session's seed did not affect the opening board.
    for (const Json& l : ServerContent::levels())
        if (l.contains("s")) {
            auto open = [&](int seed) {
                LevelSession s(l, seed);
                s.openLevel();
                std::vector<int> c;
                for (auto* t : s.board().GetAllTokens())
                    c.push_back(t->color());
                return c;
            };
            std::cerr << l["lid"] << (open(1) == open(2) ? " same; " : " DIFFERS; ");
        }
    // Measures how long turns last on a full board, over eight seeds for each number of colours.
    for (int colours : {3, 4, 5}) {
        long worst = 0, sum = 0, turns = 0;
        for (int seed = 1; seed < 9; ++seed) {
            LevelPicture p{.board = Picture(9, "ooooooooo"),
                           .spawners = {"vvvvvvvvv"},
                           .keys = {{"numberOfColours", colours}, {"moveLimit", 12}}};
            if (colours > 3)
                p.keys.update({{"stripedMakerSpawn", 100},
                               {"stripedMakerMax", 1},
                               {"blockerRemoverSpawn", 100},
                               {"blockerRemoverMax", 1}});
            LevelSession s(p.description(), seed);
            s.openLevel();
            long last = Time::frameCount();
            s.level().onTurn.add(Owner::none(), [&] {
                long d = Time::frameCount() - last;
                worst = std::max(worst, d);
                sum += d;
                ++turns;
                // Brings last up to the current frame. The first interval therefore starts at the
                // opening of the level.
                last += d;
            });
            auto r = playLevel(s, Policy::Greedy, seed);
            if (r.problem) {
                std::cerr << colours << *r.problem << "\n";
                // A problem drops the remaining seeds of this colour count; the figures below then
                // cover the turns played so far.
                break;
            }
        }
        // Whole-number division turns frames into seconds: 5000 frames over 8 turns give 625, then
        // 10. The maximum avoids dividing by zero when no turn was counted.
        std::cerr << "\ncolours " << colours << " worst s " << worst / 60 << " mean " << sum / std::max(turns, 1L) / 60
                  << "\n";
    }
}
