/*
 * Plays the game in this process and returns timing and memory figures as JSON. Each measurement
 * hangs callbacks on the robot's beforeFrame and afterFrame, then lets a policy or a fixed series
 * of menu steps drive the game, so the figures gather in local variables while it runs. Work
 * without a window is timed in CPU time, drawing and loading in wall time.
 */
#include "dev/bench/Probes.h"

#include "board/PlayField.h"
#include "builtin/ServerContent.h"
#include "dev/GameDriver.h"
#include "dev/autoplay/LevelSession.h"
#include "dev/autoplay/Play.h"
#include "level/LevelState.h"
#include "level/progress/LevelProgressManager.h"
#include "net/Register.h"
#include "platform/scene/Scenes.h"

#include <unistd.h>

#include <fstream>

namespace Bench {
namespace {

constexpr const char* TITLE = "Bench";

// Seconds and nanoseconds are joined into one number: 2 s and 500,000,000 ns give 2500.
double milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A monotonic clock does not jump when the system time is set, so differences between two readings
// hold.
double wallMs() {
    return milliseconds(CLOCK_MONOTONIC);
}

// Counts the calling thread alone, so sleeping and the work of other threads do not show.
double cpuMs() {
    return milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

// The second number in statm is the resident size in pages. With pages of 4096 bytes, 25600 of
// them give 100. If the file cannot be read, the answer is 0.
double residentMib() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(getpagesize()) / (1 << 20);
}

/// The first level, with a candy in every cell.
Json fullBoardLevel() {
    constexpr int CANDY = 0x11, SPAWN_PLACE = 0x100000;
    std::vector rows(BOARD_SIZE, std::vector(BOARD_SIZE, CANDY));
    // The top row carries the spawn bit as well as the candy, 0x100011 in all.
    rows.front().assign(BOARD_SIZE, CANDY | SPAWN_PLACE);
    Json level = ServerContent::levels().at(0);
    level.update({{"playField", rows}, {"numberOfColours", 5}, {"moveLimit", 15}});
    return level;
}

} // namespace

// Takes a copy, so that sorting leaves the caller's order alone. The index is rounded down: of
// 1000 values, a share of 0.999 picks index 998, the second largest. With no values, at() throws
// for the shares used here.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

Json measureLogic() {
    std::vector<double> steps;
    double playMs = 0;
    long frames = 0;
    for (const Json& level : ServerContent::levels()) {
        Autoplay::LevelSession session(level, 1);
        const double start = cpuMs();
        session.openLevel();

        double stepStart = 0;
        int saves = 0;
        session.robot.beforeFrame = [&] {
            // A step that changes this count has touched files. It still counts as a frame, but
            // its time stays out of the percentile.
            saves = session.machine.files.operations;
            stepStart = cpuMs();
        };
        session.robot.afterFrame = [&] {
            const double took = cpuMs() - stepStart;
            ++frames;
            if (saves == session.machine.files.operations && Scenes::activeName() == SceneName::GAME)
                steps.push_back(took);
        };
        Autoplay::playLevel(session, Autoplay::Policy::Greedy, 1);
        playMs += cpuMs() - start;
    }
    // Game seconds over CPU seconds: at 60 frames per second, 36000 frames are 600 s, and 6000 ms
    // of CPU time make the ratio 100. The CPU time includes opening the levels.
    return {{"realtime_ratio", static_cast<double>(frames) / Time::framesPerSecond / (playMs / 1000)},
            {"step_p999_ms", percentile(steps, 0.999)}};
}

Json measureDrawing(GameWindow::Size size) {
    GameWindow window(TITLE, size);
    Autoplay::LevelSession session(fullBoardLevel(), 1);
    Engine::current().screenWidth = window.screenWidth();
    session.openLevel();
    std::vector<double> times;
    session.robot.afterFrame = [&] {
        // The scene is tested first, so the level is asked for only while the game scene is
        // active.
        const bool inTurn = Scenes::activeName() == SceneName::GAME && session.level().inputLocked() &&
                            session.level().progressManager->realTurnCount > 0 &&
                            !session.level().progressManager->hasEnded();
        if (inTurn && times.size() < 600) {
            const double start = wallMs();
            window.drawAndWait();
            times.push_back(wallMs() - start);
            window.show();
        }
    };
    Autoplay::playLevel(session, Autoplay::Policy::Greedy, 1);
    // The median keeps a few slow frames from moving the figure.
    return {{"draw_ms", percentile(times, 0.5)}};
}

Json measureCampaign(GameWindow::Size size) {
    // Often enough to load the textures of every menu and effect.
    constexpr int FRAMES_PER_DRAW = 30;
    GameWindow window(TITLE, size);
    GameDriver game;
    game.options.screenWidth = window.screenWidth();

    double stepStart = 0, slowestLoad = 0;
    std::string scene;
    game.robot.beforeFrame = [&] { stepStart = wallMs(); };
    game.robot.afterFrame = [&] {
        // exchange hands back the scene of the frame before while it stores the current one, so
        // this is true just on the frame where the scene changes.
        const bool loaded = std::exchange(scene, Scenes::activeName()) != Scenes::activeName();
        if (!loaded && Time::frameCount() % FRAMES_PER_DRAW != 0)
            return;
        window.drawAndWait();
        // Runs from the start of the step to the end of the first draw, so both count towards
        // loading.
        if (loaded && scene != SceneName::PRELOADER)
            slowestLoad = std::max(slowestLoad, wallMs() - stepStart);
        window.show();
    };

    Json figures;
    game.launchToMap({.level = Register::levelsCount - 1});
    for (int played = 1; played <= Register::levelsCount; ++played) {
        game.startLevel(played - 1);
        game.playMove();
        game.winLevel();
        game.tap("LevelCompletedMenu/NextButton");
        game.settleOnMap();
        // Both readings are taken after settling on the map, so they compare like with like.
        if (played == 15 || played == Register::levelsCount)
            figures[fmt::format("rss_mib_after_{}", played)] = residentMib();
    }
    figures["scene_load_ms"] = slowestLoad;
    return figures;
}

} // namespace Bench
