/*
 * Writes the query of a GET request from a JSON object and reads values back out of an address.
 * build escapes values but writes keys as they are, skips nulls and repeats the keys named in
 * isRepeated once per value. valuesIn decodes both sides of each pair before it compares or
 * returns them.
 */
#include "net/Query.h"

#include "platform/io/Http.h"
#include "services/util/Utils.h"

namespace Query {
namespace {

bool isRepeated(std::string_view key) {
    return key == "ids[]" || key == "boosters" || key == "apply";
}

// Gives one piece more than there are separators, so an empty text yields one empty piece and
// "a&&b" yields an empty one in the middle.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

} // namespace

std::string build(const Json& parameters) {
    std::string query;
    const auto append = [&query](const std::string& key, const std::string& value) {
        query += (query.empty() ? '?' : '&') + key + '=' + percentEncode(value);
    };
    for (const auto& parameter : parameters.items()) {
        if (isRepeated(parameter.key()))
            for (const std::string& value : repeatedValues(parameter.key(), parameter.value()))
                append(parameter.key(), value);
        else if (!parameter.value().is_null())
            append(parameter.key(), Utils::Text(parameter.value()));
    }
    return query;
}

// For the key "ids[]", the text "5&ids[]=7" gives "5" and "7", the same as the list [5, 7]. Null
// and an empty list give no values, so build leaves the key out.
std::vector<std::string> repeatedValues(const std::string& key, const Json& value) {
    if (!value.is_array() && !value.is_null())
        return split(Utils::Text(value), '&' + key + '=');
    std::vector<std::string> values;
    for (const Json& element : value)
        values.push_back(Utils::Text(element));
    return values;
}

std::vector<std::string> valuesIn(std::string_view url, std::string_view key) {
    std::vector<std::string> values;
    if (const auto start = url.find('?'); start != url.npos) {
        for (const std::string& pair : split(url.substr(start + 1), "&")) {
            // Only the first equals sign divides a pair: "a=b=c" gives the key "a" the value
            // "b=c". A pair without one is skipped.
            const auto equals = pair.find('=');
            if (equals != pair.npos && percentDecode(pair.substr(0, equals)) == key)
                values.push_back(percentDecode(pair.substr(equals + 1)));
        }
    }
    return values;
}

} // namespace Query
