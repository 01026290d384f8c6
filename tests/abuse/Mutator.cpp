/*
 * Damages a text by chance draws and reports each change on stderr. A text that parses is mostly
 * changed as a tree and written out again, so it stays valid JSON and gets past the parser to the
 * code behind it; otherwise the raw bytes are changed. All draws come from one random stream, so
 * adding, dropping or moving a draw changes what every seed does.
 */
#include "abuse/Mutator.h"

#include <cstdio>

namespace {

constexpr int MOST_CHANGES = 12;

/// Printed at once, as a sanitizer ends the process without a word from the test.
void note(const std::string& place, const std::string& change) {
    // Cuts the description at 100 characters, as a value can be thousands long.
    fmt::print(stderr, "  {}: {:.100}\n", place, change);
}

std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

} // namespace

void Mutator::damage(const std::string& source, std::string& bytes) {
    std::optional<Json> root = parseJson(bytes);
    // A text that doesn't parse goes to the bytes without a draw; one that does goes there one
    // time in ten.
    if (!root || oneIn(10)) {
        damageBytes(source, bytes);
        return;
    }
    // Gives 1 to 12 changes but leans towards few: a single one comes up about 26% of the time,
    // all twelve once in 144.
    for (int changes = 1 + below(1 + below(MOST_CHANGES)); changes > 0; --changes) {
        damageValue(source, *root);
    }
    bytes = toJsonText(*root);
}

void Mutator::damageBytes(const std::string& source, std::string& bytes) {
    // The end counts as a position too, so an empty text works with 0.
    const std::size_t at = below(bytes.size() + 1);
    // The last two open endless lists and a list of 2^64 - 2 elements in the journal's format.
    const std::pair<const char*, std::string> insertions[] = {
        {"bad UTF-8", "\xff\xc0\xed\xa0\x80"},
        {"a zero byte", std::string(1, '\0')},
        {"deep nesting", nested(100'000)},
        {"400 digits", std::string(400, '9')},
        {"binary nesting", std::string(100'000, '\x81')},
        {"a huge length", "\x9b\xff\xff\xff\xff\xff\xff\xff\xfe"}};
    const auto& [name, insertion] = insertions[below(std::size(insertions))];
    switch (below(4)) {
    case 0:
        bytes.resize(at);
        note(source, fmt::format("cut at {}", at));
        break;
    case 1:
        // At the very end there is nothing to replace, and the new byte is appended instead.
        bytes.replace(at, 1, 1, static_cast<char>(below(256)));
        note(source, fmt::format("another byte at {}", at));
        break;
    case 2:
        bytes.insert(at, insertion);
        note(source, fmt::format("{} at {}", name, at));
        break;
    default:
        bytes = insertion;
        note(source, fmt::format("only {}", name));
    }
}

void Mutator::damageValue(std::string path, Json& root) {
    // A walk down gives a lone key the same chance as a board of 81 numbers. The first records are those in play.
    Json* parent = nullptr;
    Json* value = &root;
    Json::iterator place;
    // Goes down until it meets a plain or empty value, or stops by chance: one time in 40 at the
    // root, where a change replaces everything, and one in 10 below it.
    while (value->is_structured() && !value->empty() && !oneIn(parent ? 10 : 40)) {
        parent = value;
        const int index =
            below(parent->is_array() && oneIn(2) ? std::min<std::size_t>(parent->size(), 2) : parent->size());
        place = std::next(parent->begin(), index);
        value = &*place;
        path += "/" + (parent->is_object() ? place.key() : std::to_string(index));
    }

    if (parent && oneIn(8)) {
        // This invalidates `place` and `value`, so only `path` may be used afterwards.
        parent->erase(place);
        note(path, "removed");
    } else if (parent && parent->is_array() && oneIn(8)) {
        // Copies first, as `value` points into the very list that is about to grow and may move.
        parent->push_back(Json(*value));
        note(path, "repeated");
    } else {
        if (value->is_number() && !oneIn(6)) {
            *value = otherNumber(*value);
        } else if (value->is_boolean() && !oneIn(4)) {
            *value = !value->get<bool>();
        } else {
            *value = oddValue();
        }
        note(path, toJsonText(*value));
    }
}

Json Mutator::otherNumber(const Json& number) {
    static const Json EXTREMES = Json::parse(R"([0, -1, 150, 999999, 2147483647, 2147483647, 2147483646, -2147483648,
        -2147483648, 4294967295, 9223372036854775807, -9223372036854775808, 18446744073709551615, 0.5, 3e38, -1e308])");
    // Half the results are extremes, where a repeated entry is likelier. Otherwise an integer has
    // an even chance of one flipped bit out of the low 32, so 5 can become 2147483653; the rest
    // are small numbers from -3 to 20.
    if (oneIn(2)) {
        return EXTREMES[below(EXTREMES.size())];
    }
    // A changed bit makes another piece of a cell's code.
    return number.is_number_integer() && oneIn(2) ? Json(number.get<std::int64_t>() ^ (std::int64_t{1} << below(32)))
                                                  : Json(below(24) - 3);
}

Json Mutator::oddValue() {
    static const Json VALUES = [] {
        Json values = Json::parse(R"([null, null, true, [], [], {}, {}, "", "", "7", "nan", "{0} {} %s %n", "../../x",
            "\u0000\n\ud83c\udf6c\u202e", "9999-12-31 23:59:59", "0000-01-01 00:00:00", [null], [[]], [{}], {"": 0}])");
        values.push_back(std::string(3000, 'W'));
        values.push_back(Json::parse(nested(56)));
        return values;
    }();
    // One time in five a number turns up where another type may have stood.
    return oneIn(5) ? otherNumber(0) : VALUES[below(VALUES.size())];
}
