#pragma once

#include "platform/Engine.h"
#include "platform/io/Http.h"
#include "platform/scene/Screen.h"

#include <string>

struct LaunchOptions {
    /// The game server's address; empty for the built-in server.
    std::string server = {};
    std::uint64_t seed = 1;
    int screenWidth = Screen::MIN_WIDTH;
};

/// One run of the game on a machine: the one place where its parts are put together.
class Application {
public:
    Application(const Outside& outside, const LaunchOptions& options);

    Engine& engine() { return engine_; }

private:
    /// Answers in place of the machine's HTTP client while no server is named.
    InProcessHttp builtInServer_;
    Engine engine_;
};
