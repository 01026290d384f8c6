#include "dev/shots/WordsCheck.h"

#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "platform/io/Resources.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"

#include <fmt/format.h>

#include <regex>

namespace Shots {

namespace {

namespace Languages = Match3Core::Localization::Languages;

/// The endings of a counted noun's forms.
constexpr std::string_view FORM_ENDINGS[] = {"_single_nom", "_plural_nom", "_single_gen", "_plural_gen"};
/// A word of one letter is a sign ("x3"), not a text.
constexpr std::size_t SHORTEST_WORD = 2;

/// The words that the game shows as they stand in every language: the error dialog's button, and the marks of a
/// server's and of the client's errors.
const std::u32string KEPT_WORDS[] = {U"OK", U"SRVS", U"CLNT"};
/// The tester's line of ids, which is not for players.
constexpr std::string_view TESTER_LINE = "UID";

/// The letters of the six languages.
bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x400 && c <= 0x4FF);
}

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

/// Spaces that may part a number's groups of three.
bool isGroupSpace(char32_t c) {
    return c == U' ' || c == 0xA0 || c == 0x202F;
}

struct Token {
    bool isNumber = false;
    std::u32string text;
    long long number = 0;
    /// Only spaces lie between it and the token before.
    bool joined = false;
};

std::u32string withoutMarkup(const std::string& text) {
    static const std::regex markup("<[^>]*>");
    return Strings::decodeUtf8(std::regex_replace(text, markup, ""));
}

std::u32string capitals(std::u32string_view word) {
    std::u32string upper;
    for (const char32_t c : word)
        upper += Strings::toUpper(c);
    return upper;
}

/// Words in capitals, and numbers with their groups of three put together.
std::vector<Token> tokensOf(const std::u32string& text) {
    std::vector<Token> tokens;
    bool onlySpaces = true;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = text[at];
        std::size_t end = at;
        if (isDigit(c)) {
            Token token{.isNumber = true, .joined = onlySpaces};
            while (true) {
                while (end < text.size() && isDigit(text[end]))
                    token.text += text[end++];
                const bool group = end + 4 <= text.size() && isGroupSpace(text[end]) && isDigit(text[end + 1]) &&
                                   isDigit(text[end + 2]) && isDigit(text[end + 3]) &&
                                   (end + 4 == text.size() || !isDigit(text[end + 4]));
                if (!group)
                    break;
                ++end;
            }
            for (const char32_t digit : token.text)
                token.number = std::min(token.number * 10 + (digit - U'0'), 1'000'000'000'000LL);
            tokens.push_back(std::move(token));
        } else if (isLetter(c)) {
            Token token{.joined = onlySpaces};
            while (end < text.size() && isLetter(text[end]))
                ++end;
            token.text = capitals(text.substr(at, end - at));
            tokens.push_back(std::move(token));
        } else {
            onlySpaces = onlySpaces && isGroupSpace(c);
            ++at;
            continue;
        }
        onlySpaces = true;
        at = end;
    }
    return tokens;
}

std::set<std::u32string> wordsOf(const Json& table) {
    std::set<std::u32string> words;
    for (const auto& [id, text] : table.items())
        for (Token& token : tokensOf(withoutMarkup(text.get<std::string>())))
            if (!token.isNumber)
                words.insert(std::move(token.text));
    return words;
}

Json tableOf(const std::string& language) {
    return member(Resources::json(fmt::format("content/lang/{}.json", language)), "strings");
}

/// Only digits.
bool isCount(const std::string& text) {
    constexpr std::size_t LONGEST = 12;
    return !text.empty() && text.size() <= LONGEST &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void WordsCheck::readTables() {
    language_ = LangManager::instance().lang();
    const Json table = tableOf(language_);
    words_ = wordsOf(table);
    englishWords_ = wordsOf(tableOf(Languages::EN));
    forms_.clear();
    for (const auto& [id, text] : table.items()) {
        for (const std::string_view ending : FORM_ENDINGS)
            if (id.ends_with(ending))
                forms_.emplace(capitals(Strings::decodeUtf8(text.get<std::string>())),
                               id.substr(0, id.size() - ending.size()));
    }
}

void WordsCheck::inspectScreen() {
    if (language_ != LangManager::instance().lang())
        readTables();
    for (const auto& root : World::current().roots) {
        for (const Text* label : root->getAllInChildren<Text>()) {
            checkWords(*label, label->text);
            checkCounts(*label, label->text);
        }
    }
}

void WordsCheck::checkWords(const Text& label, const std::string& text) {
    if (label.object().name == TESTER_LINE)
        return;
    for (const Token& token : tokensOf(withoutMarkup(text))) {
        if (token.isNumber || token.text.size() < SHORTEST_WORD || words_.contains(token.text) ||
            std::ranges::count(KEPT_WORDS, token.text))
            continue;
        const bool english = englishWords_.contains(token.text);
        problems_.insert(fmt::format("{} in a {} text: {}: {}", english ? "an English word" : "a word of no table",
                                     language_, label.object().name, text));
        return;
    }
}

bool WordsCheck::agrees(const std::u32string& form, long long count) const {
    const auto [first, last] = forms_.equal_range(form);
    return std::any_of(first, last, [&](const auto& noun) {
        const int number = static_cast<int>(std::min(count, 1'000'000'000LL));
        return capitals(Strings::decodeUtf8(LangManager::instance().setWordNumber(noun.second, number))) == form;
    });
}

void WordsCheck::checkCounts(const Text& label, const std::string& text) {
    const auto disagrees = [&](const std::string& count) {
        problems_.insert(fmt::format("a noun that does not go with its count {} in {}: {}: {}", count, language_,
                                     label.object().name, text));
    };
    // A count and its noun in one text: "12 очков".
    const std::vector<Token> tokens = tokensOf(withoutMarkup(text));
    for (std::size_t at = 1; at < tokens.size(); ++at) {
        const Token& count = tokens[at - 1];
        const Token& noun = tokens[at];
        if (count.isNumber && !noun.isNumber && noun.joined && forms_.contains(noun.text) &&
            !agrees(noun.text, count.number))
            disagrees(Strings::encodeUtf8(count.text));
    }
    // A noun that is a label of its own, beside the label of its count: the moves on the level's dial. A word that
    // follows its count there ("12" "ходы") reads with it, so it must be a form that goes with it; a caption before
    // a count ("Score" "12") is not read with it.
    if (tokens.size() != 1 || tokens.front().isNumber || !label.object().parent())
        return;
    const std::u32string& word = tokens.front().text;
    std::vector<std::string> counts;
    std::string countBefore;
    const Text* previous = nullptr;
    for (const SceneObject* sibling : label.object().parent()->children()) {
        const Text* other = sibling->activeSelf() ? sibling->get<Text>() : nullptr;
        if (other == &label && previous && isCount(previous->text))
            countBefore = previous->text;
        if (other && isCount(other->text))
            counts.push_back(other->text);
        if (other)
            previous = other;
    }
    if (forms_.contains(word) && counts.size() == 1 && !agrees(word, std::stoll(counts.front())))
        disagrees(counts.front());
    else if (!forms_.contains(word) && !countBefore.empty())
        disagrees(countBefore);
}

} // namespace Shots
