/*
 * Turns the folder, language and window size of the command line into Shots::Options and returns
 * the function that takes the pictures, whose result is 1 when there are problems and 0 when there
 * are none.
 */
#include "dev/Commands.h"
#include "dev/shots/Shoot.h"
#include "platform/core/Log.h"
#include "services/lang/LangManager.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <regex>

namespace {

void parseSize(const std::string& text, Shots::Options& options) {
    std::smatch sides;
    // The whole text must match, so 540x960 passes while 99x960 and 0540x960 do not; with four
    // digits at most, std::stoi cannot overflow.
    if (!std::regex_match(text, sides, std::regex(R"(([1-9]\d{2,3})x([1-9]\d{2,3}))")))
        throw CLI::ValidationError("--size", "give it as WxH, each from 100 to 9999");
    options.width = std::stoi(sides[1]);
    options.height = std::stoi(sides[2]);
}

Command::Run setUp(CLI::App& command) {
    using Match3Core::Localization::Languages::ALL;
    // Parsing writes into these options after setUp has returned, so the returned function holds a
    // share that keeps them alive until it has run.
    const auto options = std::make_shared<Shots::Options>();
    command.add_option("DIR", options->folder, "Where the pictures go; without it the views are only checked");
    command.add_option("--lang", options->language, "The game's language")
        ->check(CLI::IsMember(std::vector<std::string>(ALL.begin(), ALL.end())));
    command
        .add_option_function<std::string>(
            "--size", [options](const std::string& text) { parseSize(text, *options); },
            "The window's size; 540x960 unless given")
        ->type_name("WxH");
    return [options] {
        // Every scene starts a new player, whose saved files are all missing: the warnings of that would bury the
        // problems that this reports.
        Log::setLevel(Log::Level::Error);
        const std::set<std::string> problems = Shots::takeAll(*options);
        for (const std::string& problem : problems) {
            std::cerr << problem << '\n';
        }
        return problems.empty() ? 0 : 1;
    };
}

const Command shots("shots", "Writes a picture of every scene and menu, and reports missing or overflowing content",
                    setUp);

} // namespace
