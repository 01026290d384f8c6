/*
 * Parses, writes and looks up JSON so that bad text or a missing member gives an empty result
 * instead of an exception.
 */
#include "platform/core/Json.h"

namespace {

/// Copying and writing a value recurse, so the depth is limited before it is parsed.
bool nestsTooDeep(std::string_view text) {
    constexpr int maxDepth = 64;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside a string do not count towards the depth. A backslash there skips the
        // character after it, so that an escaped quote does not end the string.
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > maxDepth)
            return true;
    }
    return false;
}

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (nestsTooDeep(text))
        return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string toJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json* findMember(const Json& object, std::string_view key) {
    if (object.is_object()) {
        // get_ref avoids a copy, so the pointer returned leads into `object` itself and is good
        // only while that member stays in place.
        for (const auto& [name, value] : object.get_ref<const Json::object_t&>())
            if (name == key)
                return &value;
    }
    return nullptr;
}

const Json& member(const Json& object, std::string_view key) {
    // Static, because the reference handed out must outlive the call.
    static const Json null;
    const Json* found = findMember(object, key);
    return found ? *found : null;
}
