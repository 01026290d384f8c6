#pragma once

#include <functional>
#include <vector>

namespace CLI {
class App;
}

/// One sub-command of match3-dev. Defining one, in tools/dev/<name>/Command.cpp, adds it to the tool.
struct Command {
    /// Gives the exit status.
    using Run = std::function<int()>;
    /// Declares the options, and returns what to run once they are parsed.
    using SetUp = Run (*)(CLI::App& command);

    Command(const char* commandName, const char* commandDescription, SetUp commandSetUp);
    static std::vector<const Command*>& all();

    const char* name;
    const char* description;
    SetUp setUp;
};
