/*
 * Provides the lint command, which loads the content once, runs the checks of a table over it in
 * order and prints each complaint behind the name of its check.
 */
#include "dev/Commands.h"

#include "dev/lint/Lint.h"

#include <iostream>

namespace {

struct Check {
    const char* name;
    Lint::Complaints (*run)(const Lint::Content&);
};

constexpr Check CHECKS[] = {
    {"levels", Lint::checkLevels},
    {"boards", Lint::checkBoards},
    {"variety", Lint::checkVariety},
    {"tutorials", Lint::checkTutorials},
    {"new player", Lint::checkNewPlayer},
    {"shop", Lint::checkShop},
    {"translations", Lint::checkTranslations},
    {"names", Lint::checkNames},
};

/// Data of the wrong shape ends one check, and the others still run.
Lint::Complaints complaintsOf(const Check& check, const Lint::Content& content) {
    try {
        return check.run(content);
    } catch (const std::exception& error) {
        // The error becomes a complaint itself, so unreadable data also makes the command fail.
        return {std::string("unreadable data: ") + error.what()};
    }
}

int run() {
    // Loaded outside complaintsOf, so an exception here ends the whole run.
    const Lint::Content content = Lint::Content::shipped();
    std::size_t count = 0;
    for (const Check& check : CHECKS) {
        for (const std::string& complaint : complaintsOf(check, content)) {
            std::cout << check.name << ": " << complaint << '\n';
            ++count;
        }
    }
    std::cout << count << " complaint(s) from " << std::size(CHECKS) << " checks\n";
    // Any number of complaints gives 1, not the count.
    return count == 0 ? 0 : 1;
}

const Command lint("lint", "Checks the content against what the game demands of it",
                   [](CLI::App&) -> Command::Run { return run; });

} // namespace
