/*
 * Masks the values of SECRET_KEYS in text meant for logs. JSON is masked member by member and then
 * once more as text, while a reply that does not parse is searched for the key names themselves. A
 * new secret key needs only an entry in SECRET_KEYS, since all the functions loop over it.
 */
#include "net/Redaction.h"

namespace {

constexpr std::string_view SECRET_KEYS[] = {"sessionId", "token"};
constexpr const char* HIDDEN = "***";

// A secret's value is replaced whole, even if it is an object or a list; the recursion then covers
// everything nested in the other members.
void hideSecrets(Json& value) {
    if (value.is_object()) {
        for (const std::string_view key : SECRET_KEYS)
            if (findMember(value, key))
                value[std::string(key)] = HIDDEN;
    }
    if (value.is_structured())
        std::for_each(value.begin(), value.end(), hideSecrets);
}

} // namespace

std::string redacted(const Json& value) {
    std::string text = toJsonText(value);
    const auto isNamed = [&text](std::string_view key) { return text.find(key) != text.npos; };
    // The copy and the walk are needed only if a key's name occurs somewhere in the text.
    if (std::none_of(std::begin(SECRET_KEYS), std::end(SECRET_KEYS), isNamed))
        return text;
    Json copy = value;
    hideSecrets(copy);
    // A string inside the JSON may itself hold an address with "token=...", which the walk over
    // members does not see.
    return redactedText(toJsonText(copy));
}

std::string redactedReply(const std::string& text) {
    if (const std::optional<Json> value = parseJson(text))
        return redacted(*value);
    std::string shown = redactedText(text);
    // Whatever stands next to a secret's name is taken for its value, in whichever notation.
    for (const std::string_view key : SECRET_KEYS) {
        for (auto at = shown.find(key); at != shown.npos; at = shown.find(key, at)) {
            const auto start = shown.find_first_not_of("\"': =\t\r\n", at + key.size());
            if (start == shown.npos)
                break;
            // With an empty value, as in {"token":""}, start lands on the closing brace and end
            // equals start, so nothing is replaced. Without a delimiter, min turns npos into the
            // end of the text.
            const auto end = std::min(shown.find_first_of("\"'&,}< \t\r\n", start), shown.size());
            if (end > start)
                shown.replace(start, end - start, HIDDEN);
            at = start;
        }
    }
    return shown;
}

std::string redactedText(std::string text) {
    for (const std::string_view key : SECRET_KEYS) {
        const std::string marker = std::string(key) + '=';
        for (auto at = text.find(marker); at != text.npos; at = text.find(marker, at)) {
            at += marker.size();
            text.replace(at, text.find_first_of("&\" \n", at) - at, HIDDEN);
        }
    }
    return text;
}
