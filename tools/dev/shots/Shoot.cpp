#include "dev/shots/Shoot.h"

#include "platform/core/Flaws.h"

namespace Shots {

Shoot::Shoot(const Options& options, LabelCheck& labels, WordsCheck& words, OverlapCheck& overlaps)
    : options_(options), labels_(labels), words_(words), overlaps_(overlaps) {
    game.options.screenWidth = Screen::widthFor(options.width, options.height);
    game.machine.device.language = options.language;
}

void Shoot::take(const std::string& name, float settle) {
    game.robot.wait(settle);
    labels_.inspectScreen();
    words_.inspectScreen();
    overlaps_.inspectScreen(name);
    if (options_.folder.empty())
        Robot::drawNowhere();
    else
        Robot::screenshot(options_.folder / (name + ".png"), options_.height);
}

void Shoot::takeMenu(const std::string& menuId, const std::string& suffix, float settle) {
    game.waitForMenu(menuId);
    take(suffix.empty() ? menuId : menuId + "-" + suffix, settle);
}

std::set<std::string> takeAll(const Options& options) {
    if (!options.folder.empty())
        std::filesystem::create_directories(options.folder);
    LabelCheck labels;
    WordsCheck words;
    OverlapCheck overlaps;
    std::set<std::string> problems;
    for (const Tour& tour : tours()) {
        Shoot shoot(options, labels, words, overlaps);
        try {
            tour.run(shoot);
        } catch (const std::exception& error) {
            problems.insert(std::string(tour.name) + ": " + error.what());
        }
        problems.merge(Flaws::take());
    }
    problems.merge(labels.problems());
    problems.merge(words.problems());
    problems.merge(overlaps.problems());
    return problems;
}

} // namespace Shots
