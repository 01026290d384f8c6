#pragma once

#include <map>
#include <string>

namespace Lint {

struct Content;

/// What the game asks for by name.
struct Names {
    /// From a name to the first place that uses it.
    using Uses = std::map<std::string, std::string>;

    Uses texts;
    /// Nouns, each of which needs the forms that its language counts with.
    Uses countedWords;
    Uses sprites;
    Uses sounds;
};

// The text ids that the content holds, by the label that shows them.
Names::Uses storyLines(const Content& content);
Names::Uses tutorialSteps(const Content& content);
Names::Uses questTitles(const Content& content);
Names::Uses questTasks(const Content& content);
Names::Uses questTutorials(const Content& content);
Names::Uses episodeNames(const Content& content);

/// Those, the names in the code's tables, and the code's literals.
Names allNames(const Content& content);

} // namespace Lint
