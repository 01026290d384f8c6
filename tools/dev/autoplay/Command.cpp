#include "dev/Commands.h"

#include "builtin/ServerContent.h"
#include "dev/autoplay/Play.h"
#include "level/data/LevelData.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <regex>

namespace {

struct Options {
    std::string levels;
    std::string levelFile;
    std::size_t seeds = 1;
    unsigned jobs = 0;
    std::string policy = "greedy";
};

std::vector<Json> campaignLevels(const std::string& range) {
    const Json& all = ServerContent::levels();
    std::smatch ids;
    if (std::regex_match(range, ids, std::regex(R"((\d{1,6})(?:-(\d{1,6}))?)"))) {
        const int first = std::stoi(ids[1]);
        const int last = ids[2].matched ? std::stoi(ids[2]) : first;
        if (first <= last && last < std::ssize(all))
            return {all.begin() + first, all.begin() + last + 1};
    }
    throw std::runtime_error(fmt::format("--levels needs A-B, from 0 to {}", all.size() - 1));
}

Json readLevelFile(const std::string& path) {
    std::ifstream file(path);
    const std::optional<Json> level = parseJson(std::string(std::istreambuf_iterator<char>(file), {}));
    if (!level || !level->is_object())
        throw std::runtime_error(path + " holds no JSON object");
    return *level;
}

int run(const Options& options) {
    const std::vector<Json> levels = options.levelFile.empty() ? campaignLevels(options.levels)
                                                               : std::vector<Json>(1, readLevelFile(options.levelFile));
    // Throws the reason for a rejection before anything is played.
    for (const Json& level : levels)
        Match3Core::Level::LevelData::CreateFromObject(level);

    const auto policy = options.policy == "random" ? Autoplay::Policy::Random : Autoplay::Policy::Greedy;
    const auto orderAt = [&](std::size_t index) {
        return Autoplay::PlayOrder{levels[index / options.seeds], index % options.seeds + 1, policy};
    };
    bool hadProblem = false;
    Autoplay::playAll(
        levels.size() * options.seeds, orderAt,
        [&](const Json& result) {
            hadProblem |= !result["problem"].is_null();
            std::cout << toJsonText(result) << std::endl;
        },
        options.jobs);
    return hadProblem ? 1 : 0;
}

Command::Run setUp(CLI::App& command) {
    const auto options = std::make_shared<Options>();
    CLI::App* source = command.add_option_group("what to play")->require_option(1);
    source->add_option("--levels", options->levels, "Levels of the campaign, A-B; ids count from 0");
    source->add_option("--level-file", options->levelFile, "One level description, in the server's JSON form")
        ->check(CLI::ExistingFile);
    command.add_option("--seeds", options->seeds, "Plays of each level, with the seeds 1 to N")
        ->check(CLI::PositiveNumber);
    command.add_option("--policy", options->policy, "How moves are chosen")->check(CLI::IsMember({"greedy", "random"}));
    command.add_option("--jobs", options->jobs, "Plays at a time; one on every core unless given");
    return [options] { return run(*options); };
}

const Command autoplay("autoplay", "Plays levels headless, and prints one JSON line for each play", setUp);

} // namespace
