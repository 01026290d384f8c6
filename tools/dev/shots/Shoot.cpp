/*
 * Runs every tour in a Shoot, and so a game, of its own, while one set of checks is shared by all,
 * so that their problems add up and are collected once at the end.
 */
#include "dev/shots/Shoot.h"

#include "platform/core/Flaws.h"

namespace Shots {

Shoot::Shoot(const Options& options, Checks& checks) : options_(options), checks_(checks) {
    game.options.screenWidth = Screen::widthFor(options.width, options.height);
    game.machine.device.language = options.language;
}

void Shoot::take(const std::string& name, float settle) {
    // The wait must come before the checks, so that they and the picture see the screen after it
    // has settled.
    game.robot.wait(settle);
    checks_.labels.inspectScreen();
    checks_.words.inspectScreen();
    checks_.overlaps.inspectScreen(name);
    checks_.edges.inspectScreen(name);
    checks_.iconGaps.inspectScreen(name);
    if (options_.folder.empty())
        Robot::drawNowhere();
    else
        Robot::screenshot(options_.folder / (name + ".png"), options_.height);
}

// The id "Shop" with the suffix "empty" is taken as "Shop-empty", without a suffix as "Shop".
void Shoot::takeMenu(const std::string& menuId, const std::string& suffix, float settle) {
    game.waitForMenu(menuId);
    take(suffix.empty() ? menuId : menuId + "-" + suffix, settle);
}

std::set<std::string> takeAll(const Options& options) {
    if (!options.folder.empty())
        std::filesystem::create_directories(options.folder);
    Shoot::Checks checks;
    std::set<std::string> problems;
    for (const Tour& tour : tours()) {
        Shoot shoot(options, checks);
        // A tour that throws loses its remaining pictures and becomes a problem itself, but the
        // next tours still run.
        try {
            tour.run(shoot);
        } catch (const std::exception& error) {
            problems.insert(std::string(tour.name) + ": " + error.what());
        }
        // Emptied after each tour, including one that threw.
        problems.merge(Flaws::take());
    }
    problems.merge(checks.labels.problems());
    problems.merge(checks.words.problems());
    problems.merge(checks.overlaps.problems());
    problems.merge(checks.edges.problems());
    problems.merge(checks.iconGaps.problems());
    return problems;
}

} // namespace Shots
