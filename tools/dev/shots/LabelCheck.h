#pragma once

#include <set>
#include <string>
#include <vector>

class Text;

namespace Shots {

/// Finds the texts that do not fit their labels, or only by shrinking until they are hard to read. A picture shows one
/// line of the story, one tutorial step, one booster: the label that shows it is tried with all the others too.
class LabelCheck {
public:
    /// Looks at every active label of the running game.
    void inspectScreen();

    /// Also names each family of texts that no screen had a label for.
    std::set<std::string> problems() const;

private:
    /// Texts that take turns in one label.
    struct Family {
        std::string name;
        std::set<std::string> texts;
        bool tried = false;
    };

    static std::vector<Family> readFamilies();
    void tryText(const Text& label, const std::string& text);

    std::vector<Family> families_;
    std::set<std::string> problems_;
};

} // namespace Shots
