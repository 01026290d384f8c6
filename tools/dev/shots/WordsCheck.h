#pragma once

#include <map>
#include <set>
#include <string>

class Text;

namespace Shots {

/// Finds the words on the screen that the player's language table does not hold, such as a text written into the code
/// in English, and the counted nouns whose form does not go with their count ("12 ходы").
class WordsCheck {
public:
    /// Looks at every active label of the running game.
    void inspectScreen();

    std::set<std::string> problems() const { return problems_; }

private:
    void readTables();
    void checkWords(const Text& label, const std::string& text);
    void checkCounts(const Text& label, const std::string& text);
    /// Whether `form`, a form of some counted noun, is the one that goes with `count`.
    bool agrees(const std::u32string& form, long long count) const;

    std::string language_;
    /// The words of the player's table and of the English one, in capitals.
    std::set<std::u32string> words_, englishWords_;
    /// From a word form, in capitals, to the nouns that have it.
    std::multimap<std::u32string, std::string> forms_;
    std::set<std::string> problems_;
};

} // namespace Shots
