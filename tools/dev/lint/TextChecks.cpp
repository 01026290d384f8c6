/*
 * Checks the translation tables against the English one, and the names that the game uses against
 * the texts, sprites and sounds that exist. checkTranslations works out which ids each language
 * needs, then compares ids, placeholders and letters. checkNames takes its list from allNames and
 * also looks the other way, for English texts that nothing uses. Both rely on formsOf, because
 * languages differ in the word forms that they need for counting.
 */
#include "dev/lint/Lint.h"
#include "platform/core/Strings.h"
#include "platform/desktop/TtfFont.h"
#include "platform/io/Audio.h"
#include "platform/render/Sprite.h"
#include "services/lang/LangManager.h"

#include <regex>

namespace Lint {

namespace {

namespace Languages = Match3Core::Localization::Languages;

using Ids = std::set<std::string>;

// Russian needs three forms and has no "_plural_nom" among them; other languages need two.
Ids formsOf(const std::string& word, const std::string& language) {
    if (language == Languages::RU)
        return {word + "_single_nom", word + "_single_gen", word + "_plural_gen"};
    return {word + "_single_nom", word + "_plural_nom"};
}

/// The English ids, with the word forms of that language.
Ids idsFor(const Json& english, const std::string& language) {
    constexpr std::string_view PLURAL = "_plural_nom";
    Ids ids;
    // Only the plural id is expanded, and merge drops duplicates. From coin_single_nom and
    // coin_plural_nom Russian gets coin_single_nom, coin_single_gen and coin_plural_gen. English
    // passes through this too, so each plural there needs its singular.
    for (const auto& [id, text] : english.items())
        ids.merge(id.ends_with(PLURAL) ? formsOf(id.substr(0, id.size() - PLURAL.size()), language) : Ids{id});
    return ids;
}

/// Its placeholders and markup, in no order: a translation may move them.
std::multiset<std::string> marksOf(const std::string& text) {
    // A multiset keeps repeats, so a translation that uses "%count%" once where English has it
    // twice is found.
    static const std::regex mark(R"(%\w+%|<[^>]*>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), mark), std::sregex_token_iterator()};
}

void checkLetters(const std::string& text, const Subject& subject) {
    // The upper-case form is checked along with the text, so a letter whose capital is lacking in
    // the font is reported as well. The set below reports each letter once per text.
    const std::u32string letters = Strings::decodeUtf8(text + Strings::toUpper(text));
    for (const char32_t letter : std::set<char32_t>(letters.begin(), letters.end())) {
        subject.require(letter == U'\n' || TtfFont::game().canDraw(letter), "the font cannot draw U+{:04X}",
                        static_cast<unsigned>(letter));
    }
}

} // namespace

Complaints checkTranslations(const Content& content) {
    Complaints complaints;
    const Json& english = content.texts.at(Languages::EN);
    for (const auto& [language, table] : content.texts.items()) {
        const Ids wanted = idsFor(english, language);
        for (const std::string& id : wanted)
            Subject(complaints, language + " " + id).require(table.contains(id), "is missing");
        for (const auto& [id, value] : table.items()) {
            const Subject subject(complaints, language + " " + id);
            // `require` also returns whether the rule held. Both rules must hold before going on,
            // because the conversion to a string below throws for other JSON types.
            if (!subject.require(wanted.contains(id), "English has no such text") ||
                !subject.require(value.is_string() && value != "", "must be a text, and not empty"))
                continue;
            const std::string text = value;
            // Uses value and not at, since an id such as coin_single_gen is wanted in Russian but
            // need not exist in English.
            const auto marks = marksOf(english.value(id, ""));
            subject.require(marksOf(text) == marks, "its placeholders and markup differ from the English [{}]",
                            fmt::join(marks, " "));
            checkLetters(text, subject);
        }
    }
    return complaints;
}

Complaints checkNames(const Content& content) {
    Complaints complaints;
    Names names = allNames(content);
    // Has to run before the loops below: it turns a counted word like "coin" into the two ids that
    // English has for it, so they are looked up and are not reported as unused. The forms of other
    // languages are left to checkTranslations.
    for (const auto& [word, user] : names.countedWords)
        for (const std::string& form : formsOf(word, Languages::EN))
            names.texts.emplace(form, user);

    const Json& english = content.texts.at(Languages::EN);
    for (const auto& [id, user] : names.texts)
        Subject(complaints, user).require(english.contains(id), "there is no text \"{}\"", id);
    for (const auto& [name, user] : names.sprites)
        Subject(complaints, user).require(bool(Sprite::find(name)), "there is no sprite \"{}\"", name);
    for (const auto& [name, user] : names.sounds)
        Subject(complaints, user).require(audioClipExists(name), "there is no sound \"{}\"", name);

    // This also finds a misspelt id that reaches its look-up by a detour: the right one is left over.
    const std::set<std::string> literals = literalsOf(content.sources);
    // Any literal in the sources that equals the id counts as a use, even one that is compared or
    // joined to something.
    for (const auto& [id, text] : english.items())
        Subject(complaints, id).require(names.texts.contains(id) || literals.contains(id), "nothing uses this text");
    return complaints;
}

} // namespace Lint
