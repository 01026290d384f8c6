/*
 * Finds the names in C++ sources by splitting them into tokens and looking at the neighbours of
 * each literal, without a real parser. scanSources first collects the slots of all files that take
 * a sprite, then visits each literal, lets slotOf walk back to the call or variable that receives
 * it, and sorts it with addLiteral. Tokens and slots are views into the text held by Sources, so
 * that map must stay alive and unchanged while they are in use. literalsOf is the coarse
 * counterpart, which takes each literal wherever it stands.
 */
#include "dev/lint/SourceScan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <vector>

namespace Lint {

namespace {

/// A word, a number, a literal with its quotes, or one other character.
using Token = std::string_view;

bool isWordLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

bool isWord(Token token) {
    return !token.empty() && isWordLetter(token.front());
}

bool isString(Token token) {
    return token.starts_with('"');
}

std::string unquoted(Token token) {
    return std::string(token.substr(1, token.size() - 2));
}

// Needs code that is not empty. A literal is taken as one token, so a "//" inside quotes does not
// start a comment.
std::size_t firstTokenLength(std::string_view code) {
    std::size_t end = 1;
    if (code.starts_with("//")) {
        end = code.find('\n');
    } else if (code[0] == '"' || code[0] == '\'') {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // literal. In "a\"b" the index goes 1, 2, 4, 5, and the closing quote brings the length to
        // 6.
        while (end < code.size() && code[end] != code[0])
            end += code[end] == '\\' ? 2 : 1;
        ++end;
    } else if (isWordLetter(code[0])) {
        // A digit separator belongs to its number: 1'000 is one token. Otherwise the quote would
        // open a character literal and swallow the code after it.
        const bool isNumber = std::isdigit(code[0]);
        while (end < code.size() && (isWordLetter(code[end]) || (isNumber && code[end] == '\'')))
            ++end;
    }
    // Cuts off results beyond the end: a comment on the last line, where find gives npos, and a
    // literal that is never closed.
    return std::min(end, code.size());
}

/// A file's tokens, without blanks and comments. Beyond its ends they are empty.
class File {
public:
    explicit File(std::string_view code) {
        while (!code.empty()) {
            const Token token = code.substr(0, firstTokenLength(code));
            if (!token.starts_with("//") && !std::isspace(static_cast<unsigned char>(token[0])))
                _tokens.push_back(token);
            code.remove_prefix(token.size());
        }
    }

    int size() const { return static_cast<int>(_tokens.size()); }
    // Indexes outside the file are allowed, which lets callers look at i - 3 or i + 3 without
    // checking. The empty token equals no name or sign.
    Token operator[](int index) const { return index >= 0 && index < size() ? _tokens[index] : Token(); }

private:
    std::vector<Token> _tokens;
};

/// Where a value goes: into an argument of a function, or into a variable.
struct Slot {
    static constexpr int VARIABLE = -1;

    Token name;
    int argument = VARIABLE;

    // Gives std::set its order. Name and argument are the whole identity of a slot, so functions
    // with the same name in different classes or files share their slots.
    bool operator<(const Slot& other) const { return std::tie(name, argument) < std::tie(other.name, other.argument); }
};

constexpr Slot SPRITE_CONSTRUCTOR{"Sprite", 0};

/// Walks back from a value, out of any lists in braces, to the call or the assignment that takes it.
Slot slotOf(const File& file, int index) {
    int depth = 0;
    int commas = 0;
    // A semicolon ends the search at any depth. For the "p" in setIcon(a, {x, "p"}) the walk
    // counts one comma, resets at the brace, counts the comma after `a` and returns setIcon with
    // argument 1.
    for (int i = index - 1; i >= 0 && file[i] != ";"; --i) {
        const Token token = file[i];
        if (token == ")" || token == "}") {
            ++depth;
        } else if (depth > 0) {
            // Groups that were closed before the value are skipped as a whole, so their commas do
            // not count as arguments.
            depth -= token == "(" || token == "{";
        } else if (token == ",") {
            ++commas;
        } else if (token == "{" && file[i - 1] == ":" && file[i - 3] == "Sprite") {
            // A loop over a list.
            return SPRITE_CONSTRUCTOR;
        } else if (token == "{") {
            // The commas so far separated the items of the list. The list itself is one value, so
            // counting starts again outside it.
            commas = 0;
        } else if (token == "(") {
            // add<Image>(...) hands its arguments to the constructor.
            return {file[i - 1] == ">" ? file[i - 2] : file[i - 1], commas};
        } else if (token == "=" && commas == 0 && file[i + 1] != "=") {
            // For `names[] = {` the name stands three tokens before the sign. In `==` neither sign
            // passes as an assignment: one has a sign after it, and the other has no word before
            // it.
            const int name = file[i - 1] == "]" ? i - 3 : i - 1;
            if (isWord(file[name]))
                return {file[name]};
        }
    }
    return {};
}

/// Not compared with something, and not joined to anything.
bool isWholeValue(const File& file, int index) {
    // Signs are single tokens, so `==` and `!=` show up as two tokens in front of the value.
    const bool isCompared = file[index - 1] == "=" && (file[index - 2] == "=" || file[index - 2] == "!");
    return !isCompared && file[index - 1] != "+" && file[index + 1] != "+";
}

void addSpriteSlots(const File& file, std::set<Slot>& slots) {
    for (int i = 0; i < file.size(); ++i) {
        // Steps over one sign, so that `Sprite& icon` and `vector<Sprite> icons` give their names
        // just as `Sprite icon` does.
        const int name = file[i + 1] == "&" || file[i + 1] == ">" ? i + 2 : i + 1;
        const bool isSpriteName = (file[i] == "*" || file[i] == "string") && file[name] == "sprite";
        if ((file[i] != "Sprite" && !isSpriteName) || !isWord(file[name]))
            continue;
        const Slot parameter = slotOf(file, i);
        // A declaration inside a parameter list is known by its function and position: `void
        // setIcon(int id, Sprite icon)` gives setIcon with argument 1. The head of a `for` looks
        // the same but declares a variable.
        const bool isParameter = parameter.argument != Slot::VARIABLE && parameter.name != "for";
        slots.insert(isParameter ? parameter : Slot{file[name]});
    }
}

/// From each constant of SoundType to its clip.
std::map<Token, std::string> soundConstants(const Sources& sources) {
    std::map<Token, std::string> clips;
    for (const auto& [path, code] : sources) {
        // Other files are read as empty. The leading slash means that the header must lie in a
        // subfolder of the scanned folder.
        const File file(path.ends_with("/SoundType.h") ? std::string_view(code) : std::string_view());
        for (int i = 0; i < file.size(); ++i)
            if (isString(file[i]))
                clips[file[i - 2]] = unquoted(file[i]);
    }
    return clips;
}

void addLiteral(Names& names, const std::string& literal, const Slot& slot, bool takesSprite, const std::string& path) {
    // The order of the tests matters: a literal in a sprite slot is a sprite, even if it would fit
    // a later test. In the last one "%id%" gives "id", because unquoted drops any first and last
    // character.
    const bool isFirstArgument = slot.argument == 0;
    if (takesSprite)
        names.sprites.emplace(literal, path);
    else if (isFirstArgument && (slot.name == "localized" || slot.name == "getLocaleString"))
        names.texts.emplace(literal, path);
    else if (isFirstArgument && slot.name == "setWordNumber")
        names.countedWords.emplace(literal, path);
    else if (isFirstArgument && slot.name == "playSound")
        names.sounds.emplace(literal, path);
    else if (literal.size() > 2 && literal.starts_with('%') && literal.ends_with('%') && slot.name != "replaceAll")
        names.texts.emplace(unquoted(literal), path);
}

} // namespace

Sources readSources(const std::string& folder) {
    Sources sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") {
            std::ostringstream code;
            code << std::ifstream(entry.path()).rdbuf();
            // The keys are relative to `folder`, and the map sorts them, which fixes the order in
            // which files claim a name.
            sources[entry.path().lexically_relative(folder).string()] = code.str();
        }
    }
    return sources;
}

Names scanSources(const Sources& sources) {
    std::map<std::string, File> files;
    std::set<Slot> spriteSlots = {SPRITE_CONSTRUCTOR};
    // All files have to pass here before any literal is judged, since a call may stand in a file
    // that sorts before the declaration of its function.
    for (const auto& [path, code] : sources)
        addSpriteSlots(files.emplace(path, code).first->second, spriteSlots);
    const std::map<Token, std::string> clips = soundConstants(sources);

    Names names;
    for (const auto& [path, file] : files) {
        for (int i = 0; i < file.size(); ++i) {
            // In SoundType::CLICK the two colons are separate tokens, so the constant is three
            // tokens on.
            if (file[i] == "SoundType" && clips.contains(file[i + 3])) {
                names.sounds.emplace(clips.at(file[i + 3]), path);
            } else if (isString(file[i]) && file[i].size() > 2 && isWholeValue(file, i)) {
                const Slot slot = slotOf(file, i);
                addLiteral(names, unquoted(file[i]), slot, spriteSlots.contains(slot), path);
            }
        }
    }
    return names;
}

std::set<std::string> literalsOf(const Sources& sources) {
    std::set<std::string> literals;
    for (const auto& [path, code] : sources) {
        const File file(code);
        for (int i = 0; i < file.size(); ++i)
            if (isString(file[i]))
                literals.insert(unquoted(file[i]));
    }
    return literals;
}

} // namespace Lint
