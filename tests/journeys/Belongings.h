#pragma once

#include <iosfwd>
#include <map>
#include <set>
#include <string>

/// What the player has, as the running game knows it: never read from the files, so that it can be held against them.
struct Belongings {
    static Belongings now();

    bool operator==(const Belongings&) const = default;

    /// By level id, for the levels that are won.
    std::map<int, int> stars;
    /// The highest episode that is open.
    int episode = 0;
    /// With the reward of a finished quest that is about to be paid.
    int gold = 0;
    int lives = 0;
    std::map<std::string, int> boosters;
    /// The types of the hidden objects.
    std::set<std::string> found;
};

std::ostream& operator<<(std::ostream& stream, const Belongings& belongings);
