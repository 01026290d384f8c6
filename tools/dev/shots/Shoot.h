#pragma once

#include "dev/GameDriver.h"
#include "dev/shots/EdgeCheck.h"
#include "dev/shots/IconGapCheck.h"
#include "dev/shots/LabelCheck.h"
#include "dev/shots/OverlapCheck.h"
#include "dev/shots/WordsCheck.h"

#include <set>

namespace Shots {

struct Options {
    /// Empty writes no pictures: the views are only checked.
    std::filesystem::path folder;
    std::string language = "en";
    int width = 540;
    int height = 960;
};

/// One run of the game, and the camera that takes its pictures.
class Shoot {
public:
    /// The checks look at every picture that it takes.
    struct Checks {
        LabelCheck labels;
        WordsCheck words;
        OverlapCheck overlaps;
        EdgeCheck edges;
        IconGapCheck iconGaps;
    };

    Shoot(const Options& options, Checks& checks);

    /// Lets things move for `settle` seconds, then writes `name`.png.
    void take(const std::string& name, float settle = 0.5f);
    /// Waits for the menu; the picture is named by its id and the suffix.
    void takeMenu(const std::string& menuId, const std::string& suffix = {}, float settle = 0.7f);

    GameDriver game;

private:
    const Options& options_;
    Checks& checks_;
};

/// A run that leads past some of the views.
struct Tour {
    const char* name;
    void (*run)(Shoot& shoot);
};

/// Together they show every scene and every menu.
const std::vector<Tour>& tours();

/// Takes every tour's pictures, and answers what was wrong: flaws of the content, and tours that got stuck.
std::set<std::string> takeAll(const Options& options);

} // namespace Shots
