/*
 * Makes one subcommand from each Command, lets its setUp declare the options, and returns the
 * result of the chosen one's function as the exit code.
 */
#include "dev/Commands.h"
#include "platform/core/Log.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>

int main(int argc, char** argv) {
    Log::setLevel(Log::Level::Warning);
    CLI::App app("The developers' tool of Bonbon Trail", "match3-dev");
    app.require_subcommand(1);
    std::map<const CLI::App*, Command::Run> runs;
    for (const Command* command : Command::all()) {
        CLI::App* options = app.add_subcommand(command->name, command->description);
        runs[options] = command->setUp(*options);
    }
    try {
        app.parse(argc, argv);
        return runs.at(app.get_subcommands().front())();
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with code 0; wrong usage becomes 2.
        return app.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        std::cerr << "match3-dev: " << error.what() << '\n';
        return 2;
    }
}
