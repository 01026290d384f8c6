#pragma once

#include "level/data/LevelTypes.h"
#include "platform/core/Json.h"

#include <string>
#include <vector>

/// What the map and the level menus know of a level.
struct LevelDataShort {
    // Both throw FormatError at a value of the wrong kind; what is no object reads as an empty record.
    static LevelDataShort makeFromObject(const Json& object);
    static std::vector<LevelDataShort> makeFromList(const Json& list);

    int lid = 0;
    int type = 0;
    bool unlocked = false;
    int score = 0;
    int stars = 0;
    std::vector<int> scoreNeeded{};
    std::vector<std::string> restrictedBoosters{};
    /// The level's tutorial block, or null.
    Json tutorial = nullptr;
};
