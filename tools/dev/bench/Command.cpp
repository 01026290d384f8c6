/*
 * Provides the bench command, which runs groups of measurements and prints their figures as one
 * JSON object. Each group runs in a child process, and some start further children for the game or
 * for a bare floor program, whose figure is the base of a ratio or a difference. Figures travel
 * back as a line of JSON on the child's output, and the parent adds the child's peak memory.
 */
#include "dev/Commands.h"

#include "dev/bench/Child.h"
#include "dev/bench/Probes.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <filesystem>
#include <iostream>

namespace {

using namespace Bench;

constexpr GameWindow::Size SIZE{540, 960};
const std::string WIDTH = std::to_string(SIZE.width);
const std::string HEIGHT = std::to_string(SIZE.height);
constexpr const char* FIRST_FRAME = "the first frame is shown";

/// The probe's figures, and its "peak_mib".
Json inOwnProcess(const std::function<Json()>& probe) {
    // The flush of endl is needed, because the child ends without flushing its streams.
    Child child([&] { std::cout << toJsonText(probe()) << std::endl; });
    // Looks for the start of an object with at least one key, so other lines that the probe prints
    // are passed over.
    Json figures = Json::parse(child.awaitLine("{\""));
    figures["peak_mib"] = child.peakMib();
    return figures;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double floorLaunchMs() {
    const auto start = std::chrono::steady_clock::now();
    // The temporary ends with this statement, which stops the program before the next launch
    // begins.
    Child("match3-floor", {WIDTH, HEIGHT}).awaitLine(FIRST_FRAME);
    return msSince(start);
}

/// The game keeps its log in its data folder, and shows only errors on the terminal.
double gameLaunchMs(const std::filesystem::path& saves) {
    const auto start = std::chrono::steady_clock::now();
    Child("match3", {"--data-dir", saves, "--size", WIDTH + "x" + HEIGHT}).awaitLineIn(saves / "game.log", FIRST_FRAME);
    return msSince(start);
}

Json measureLaunch() {
    // The process id keeps two runs at the same time out of each other's folder.
    const auto saves = std::filesystem::temp_directory_path() / ("match3-bench-" + std::to_string(getpid()));
    std::vector<double> game, floor;
    // The two programs take turns, so a change in the machine's load touches both. The median of
    // the nine launches keeps one slow launch from moving the figure.
    for (int i = 0; i < 9; ++i) {
        floor.push_back(floorLaunchMs());
        game.push_back(gameLaunchMs(saves));
        // Makes each launch start without saves. An old log would also already hold the awaited
        // line, and the next wait would return at once.
        std::filesystem::remove_all(saves);
    }
    return {{"first_frame_ratio", percentile(game, 0.5) / percentile(floor, 0.5)},
            {"first_frame_ms", percentile(game, 0.5)},
            {"floor_first_frame_ms", percentile(floor, 0.5)}};
}

Json measureDrawRatio() {
    // The first line with a decimal point is taken as the figure.
    const double floor = std::stod(Child("match3-floor", {WIDTH, HEIGHT, "draw"}).awaitLine("."));
    const double game = inOwnProcess([] { return measureDrawing(SIZE); }).at("draw_ms");
    return {{"draw_ratio", game / floor}, {"draw_ms", game}, {"floor_draw_ms", floor}};
}

Json measureScenes() {
    // No signal is sent here, so the wait lasts until the program ends by itself.
    const double floor = Child("match3-floor", {WIDTH, HEIGHT}).peakMib();
    const Json game = inOwnProcess([] { return measureCampaign(SIZE); });
    const auto figure = [&game](const char* key) { return game.at(key).get<double>(); };
    // A peak of 260 against a floor of 60 gives 200 extra. Equal readings give a growth of 1, and
    // 120 after 100 gives 1.2.
    return {{"scene_load_ms", figure("scene_load_ms")},
            {"extra_rss_mib", figure("peak_mib") - floor},
            {"rss_growth", figure("rss_mib_after_150") / figure("rss_mib_after_15")},
            {"floor_rss_mib", floor}};
}

// The names are also the values that --only accepts, and the map's order makes the groups run
// alphabetically.
const std::map<std::string, Json (*)()> GROUPS = {
    {"drawing", measureDrawRatio}, {"launch", measureLaunch}, {"logic", measureLogic}, {"scenes", measureScenes}};

int run(const std::vector<std::string>& only) {
    // Set before the first group starts, since the children inherit the environment. The last
    // argument keeps a driver that is already chosen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", false);
    Json figures = Json::object();
    for (const auto& [name, measure] : GROUPS) {
        if (!only.empty() && std::ranges::count(only, name) == 0)
            continue;
        // In a process of its own too, so that this one stays small.
        Json measured = inOwnProcess(measure);
        // This is the peak of the group's own process, and each group would write it under the
        // same key.
        measured.erase("peak_mib");
        for (const auto& [key, value] : measured.items())
            figures[key] = std::round(value.get<double>() * 100) / 100;
    }
    std::cout << figures.dump(2) << '\n';
    return 0;
}

Command::Run setUp(CLI::App& command) {
    // The options are parsed after this function returns, so the option and the returned callback
    // share ownership of the list.
    const auto only = std::make_shared<std::vector<std::string>>();
    command.add_option("--only", *only, "Measures just these groups")->check(CLI::IsMember(GROUPS));
    return [only] { return run(*only); };
}

const Command bench("bench", "Measures speed and memory against a bare window, and prints one JSON object", setUp);

} // namespace
