#pragma once

#include "platform/core/Json.h"

#include <array>
#include <map>

namespace Match3Core::Localization {

namespace Languages {
constexpr const char* RU = "ru";
constexpr const char* EN = "en";
constexpr const char* IT = "it";
constexpr const char* DE = "de";
constexpr const char* FR = "fr";
constexpr const char* ES = "es";
constexpr std::array<std::string_view, 6> ALL = {EN, RU, IT, DE, FR, ES};
} // namespace Languages

/// Every visible text, by id, in the player's language. The built-in tables are content/lang/<code>.json.
class LangManager {
public:
    static constexpr const char* CASE_NOM = "case_nom";
    static constexpr const char* CASE_ACC = "case_acc";

    /// The service ids of the server's protocol.
    enum ServiceId : int {
        SID_OK,
        SID_VK,
        SID_MRU,
        SID_FB,
        SID_MOBI_IOS,
        SID_SITE,
        SID_FOTOS,
        SID_MAMBA,
        SID_MOBI_DROID,
        SID_DRA,
    };

    /// Made on first use, with the built-in table.
    static LangManager& instance();

    /// Always one of the six codes; at the first start it follows the system's language.
    std::string lang() const;
    /// The texts are not reloaded.
    void setLang(const std::string& code);

    void SetPreloaderStrings();
    /// Replaces the table with the members of `data`, an object from id to text.
    void SetStrings(const Json& data);
    /// Saves the table as the file `name`.json: an object from id to text.
    void SaveLocalization(const std::string& name) const;

    bool hasLocaleString(const std::string& stringId) const { return strings.contains(stringId); }
    /// A missing text shows as its id between percent signs, and is reported as a flaw.
    std::string getLocaleString(const std::string& stringId) const;
    std::string getVerbInGender(const std::string& verbId, const std::string& gender) const;
    /// The form of the noun that goes with `number`.
    std::string setWordNumber(const std::string& wordId, int number) const;

private:
    std::map<std::string, std::string> strings;
};

} // namespace Match3Core::Localization

using Match3Core::Localization::LangManager;

/// Short for LangManager::instance().getLocaleString.
std::string localized(const std::string& stringId);
