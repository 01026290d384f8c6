#pragma once

#include "dev/lint/SourceScan.h"
#include "platform/core/Json.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Lint {

/// Each names the item at fault, then the fault.
using Complaints = std::vector<std::string>;

/// The campaign as the built-in server sends it, and the words. It is a value, so that a test can spoil a copy.
struct Content {
    static Content shipped();

    /// The descriptions, in the order of their ids.
    Json levels;
    /// The files of content/server/, by name.
    Json server;
    /// The story's script.
    Json comics;
    /// By language, an object from id to text.
    Json texts;
    /// The game's code, for the names that it spells out.
    Sources sources;
};

/// The thing that a check is looking at.
class Subject {
public:
    Subject(Complaints& complaints, std::string name) : _complaints(complaints), _name(std::move(name)) {}

    /// Complains unless `holds`, and hands `holds` back.
    template <typename... Args>
    bool require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) const {
        if (!holds)
            _complaints.push_back(_name + ": " + fmt::format(complaint, std::forward<Args>(args)...));
        return holds;
    }

private:
    Complaints& _complaints;
    std::string _name;
};

/// Names a level as its file and its map button do, counting from 1.
Subject levelSubject(Complaints& complaints, const Json& level);

Complaints checkLevels(const Content& content);
Complaints checkBoards(const Content& content);
Complaints checkVariety(const Content& content);
Complaints checkTutorials(const Content& content);
Complaints checkNewPlayer(const Content& content);
Complaints checkShop(const Content& content);
/// Every language against English, and against the font.
Complaints checkTranslations(const Content& content);
/// Every text, sprite and sound that is named exists, and every text is named.
Complaints checkNames(const Content& content);

} // namespace Lint
