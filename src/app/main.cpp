#include "app/Application.h"
#include "platform/core/Log.h"
#include "platform/desktop/DesktopMachine.h"
#include "platform/desktop/DiskFileSystem.h"
#include "platform/desktop/GameWindow.h"
#include "platform/io/Resources.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <random>

namespace {

constexpr const char* TITLE = "Bonbon Trail";
/// The log of the latest run, in the data folder.
constexpr const char* LOG_FILE = "game.log";

GameWindow::Size parseSize(const std::string& text) {
    GameWindow::Size size;
    char rest = 0;
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) == 2;
    if (!wellFormed || size.width < 180 || size.height < 320 || std::max(size.width, size.height) > 8192)
        throw CLI::ValidationError("--size", "give it as WxH, from 180x320 to 8192x8192");
    return size;
}

void requireResources() {
    for (const char* part : {"art/sprites.json", "content", "sounds", "font.ttf"}) {
        if (!std::filesystem::exists(Resources::folder() / part)) {
            throw std::runtime_error("the game's files are incomplete: " + (Resources::folder() / part).string() +
                                     " is missing");
        }
    }
}

int run(int argc, char** argv) {
    std::string dataDir;
    GameWindow::Size size;
    LaunchOptions options{.seed = std::random_device()()};

    CLI::App app(std::string(TITLE) + ", a match-3 game", "match3");
    app.set_version_flag("--version", std::string(TITLE) + " " + App::version());
    app.add_option("--data-dir", dataDir, "Where progress is saved (default: ~/.local/share/bonbon-trail)")
        ->type_name("DIR");
    app.add_option("--server", options.server, "A game server's address (default: the built-in server)")
        ->type_name("URL")
        ->check(
            [](const std::string& url) { return isWebAddress(url) ? "" : "it must start with http:// or https://"; });
    app.add_option_function<std::string>(
           "--size", [&size](const std::string& text) { size = parseSize(text); }, "The window's size")
        ->type_name("WxH");
    app.add_option("--seed", options.seed, "Makes the game's chance repeatable")->type_name("N");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }

    requireResources();
    const std::filesystem::path folder =
        dataDir.empty() ? DiskFileSystem::defaultFolder() : std::filesystem::path(dataDir);
    DesktopMachine machine(folder);
    // Only once the folder is ours: a second copy of the game must not begin the first one's log anew. The warnings
    // of a first launch, about the files that a new player cannot have yet, belong there and not on the terminal.
    Log::toFile((folder / LOG_FILE).string());
    GameWindow window(TITLE, size);
    options.screenWidth = window.screenWidth();
    Application application(machine.outside(), options);
    window.run(application.engine());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return run(argc, argv);
    } catch (const DataFolderInUse& error) {
        std::cerr << "match3: " << error.what() << '\n';
        // Started from a desktop icon, the game has no terminal to say it on.
        GameWindow::tell(TITLE, std::string(TITLE) + " is already running on the data folder " + error.folder.string() +
                                    ".\nClose that copy, or give this one a folder of its own with --data-dir.");
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "match3: " << error.what() << '\n';
        return 1;
    }
}
