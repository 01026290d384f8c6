#include "dev/shots/Shoot.h"

#include "platform/core/Flaws.h"

namespace Shots {

Shoot::Shoot(const Options& options) : options_(options) {
    game.options.screenWidth = Screen::widthFor(options.width, options.height);
    game.machine.device.language = options.language;
}

void Shoot::take(const std::string& name, float settle) {
    game.robot.wait(settle);
    Robot::screenshot(options_.folder / (name + ".png"), options_.height);
}

void Shoot::takeMenu(const std::string& menuId, const std::string& suffix, float settle) {
    game.waitForMenu(menuId);
    take(suffix.empty() ? menuId : menuId + "-" + suffix, settle);
}

std::set<std::string> takeAll(const Options& options) {
    std::filesystem::create_directories(options.folder);
    std::set<std::string> problems;
    for (const Tour& tour : tours()) {
        Shoot shoot(options);
        try {
            tour.run(shoot);
        } catch (const std::exception& error) {
            problems.insert(std::string(tour.name) + ": " + error.what());
        }
        problems.merge(Flaws::take());
    }
    return problems;
}

} // namespace Shots
