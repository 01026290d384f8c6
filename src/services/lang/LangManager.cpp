/*
 * Texts live in one table from id to text, filled from the built-in language file on first use and
 * replaced whole by SetStrings. The language code is kept in the settings store rather than in the
 * object, so each lang() call reads it anew. Lookups by gender and number only build an id with a
 * suffix and hand it to getLocaleString.
 */
#include "services/lang/LangManager.h"

#include "net/offline/SaveManager.h"
#include "platform/core/Flaws.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Strings.h"
#include "platform/io/Device.h"
#include "platform/io/Resources.h"
#include "platform/io/SettingsStore.h"
#include "services/util/Utils.h"

namespace Match3Core::Localization {
namespace {

constexpr const char* LANG_KEY = "lang";

std::optional<LangManager> liveInstance;
const StaticReset reset([] { liveInstance.reset(); });

/// The code goes into file names and addresses, so nothing else may pass.
std::string knownOrEnglish(const std::string& code) {
    return std::ranges::count(Languages::ALL, code) ? code : Languages::EN;
}

// Curly double quotes become guillemets, so “Hi” turns into «Hi»; the other two marks get their
// ASCII forms.
std::string plainTypography(std::string text) {
    constexpr std::pair<const char*, const char*> replacements[] = {{"…", "..."}, {"’", "'"}, {"“", "«"}, {"”", "»"}};
    for (const auto& [what, with] : replacements)
        text = Strings::replaceAll(std::move(text), what, with);
    return text;
}

} // namespace

LangManager& LangManager::instance() {
    if (!liveInstance)
        liveInstance.emplace().SetPreloaderStrings();
    return *liveInstance;
}

std::string LangManager::lang() const {
    // The system's language is stored once, so a later change of it on the device has no effect
    // here.
    if (!settingsStore().has(LANG_KEY))
        settingsStore().setString(LANG_KEY, knownOrEnglish(device().systemLanguage()));
    // Checked on reading as well, because setLang stores its code unchecked: a stored "xx" reads
    // as "en".
    return knownOrEnglish(settingsStore().getString(LANG_KEY));
}

void LangManager::setLang(const std::string& code) {
    settingsStore().setString(LANG_KEY, code);
}

void LangManager::SetPreloaderStrings() {
    const Json& table = member(Resources::json("content/lang/" + lang() + ".json"), "strings");
    if (table.is_object())
        SetStrings(table);
}

void LangManager::SetStrings(const Json& data) {
    strings.clear();
    for (const auto& [id, text] : data.items())
        strings[id] = plainTypography(Utils::Text(text));
}

void LangManager::SaveLocalization(const std::string& name) const {
    SaveManager::Save(name, strings);
}

std::string LangManager::getLocaleString(const std::string& stringId) const {
    if (const auto found = strings.find(stringId); found != strings.end())
        return found->second;
    Flaws::report("missing text: " + stringId);
    return "%" + stringId + "%";
}

std::string LangManager::getVerbInGender(const std::string& verbId, const std::string& gender) const {
    return getLocaleString(verbId + "_" + gender);
}

// Russian picks the form by the last digit, with 10 to 19 set apart: 21 takes _single_nom, 3 takes
// _single_gen, 5 and 12 take _plural_gen. A word without a _single_nom text falls through to
// _plural_gen for 21. The other languages treat 1 as single and the rest, 0 included, as plural.
std::string LangManager::setWordNumber(const std::string& wordId, int number) const {
    if (lang() != Languages::RU)
        return getLocaleString(wordId + (number == 1 ? "_single_nom" : "_plural_nom"));
    const bool isTeen = number % 100 / 10 == 1;
    const int lastDigit = isTeen ? 0 : number % 10;
    if (lastDigit == 1 && hasLocaleString(wordId + "_single_nom"))
        return getLocaleString(wordId + "_single_nom");
    return getLocaleString(wordId + (lastDigit >= 2 && lastDigit <= 4 ? "_single_gen" : "_plural_gen"));
}

} // namespace Match3Core::Localization

std::string localized(const std::string& stringId) {
    return LangManager::instance().getLocaleString(stringId);
}
