/*
 * Reads numbers, texts and lists out of loosely typed JSON, and formats a few values for display.
 * The number readers turn a value into text with Text and hand that to parse, so 5, 5.0 and "5"
 * all read as 5. What does not fit becomes a FormatError, which TryRead turns into a logged false.
 * No state is kept between calls.
 */
#include "services/util/Utils.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <charconv>

namespace {

template <class Number>
Number parse(const Json& value, const char* kind) {
    // The failure names no value: it is logged, and a reply may hold secrets.
    const std::string text = value.is_structured() ? std::string() : Utils::Text(value);
    // from_chars takes neither leading blanks nor a plus sign, so both are skipped here; "+-5"
    // keeps its plus and fails instead of reading as -5.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string::npos) {
        const char* end = text.data() + text.find_last_not_of(" \t\r\n") + 1;
        const char* begin = text.data() + first + (text[first] == '+' && text[first + 1] != '-');
        Number number{};
        const auto [stop, error] = std::from_chars(begin, end, number);
        // The whole text has to be used up, so "12px" fails, and isfinite turns away the "inf" and
        // "nan" that from_chars accepts for a float.
        if (error == std::errc() && stop == end && std::isfinite(static_cast<double>(number)))
            return number;
    }
    throw FormatError(fmt::format("the {} is not {}", value.type_name(), kind));
}

template <class Read>
auto readList(const Json& list, Read read) {
    if (!list.is_array())
        throw FormatError(fmt::format("the {} is not a list", list.type_name()));
    std::vector<decltype(read(list))> items;
    items.reserve(list.size());
    for (const Json& item : list)
        items.push_back(read(item));
    return items;
}

} // namespace

namespace Utils {

std::string Text(const Json& obj) {
    if (obj.is_string())
        return obj.get<std::string>();
    // Unsigned goes first because is_number_integer() is true for it as well, and a value above
    // the int64 range would come out negative.
    if (obj.is_number_unsigned())
        return std::to_string(obj.get<std::uint64_t>());
    if (obj.is_number_integer())
        return std::to_string(obj.get<std::int64_t>());
    if (obj.is_number_float())
        return Strings::number(obj.get<double>());
    if (obj.is_boolean())
        return obj.get<bool>() ? "True" : "False";
    return obj.is_null() ? "" : toJsonText(obj);
}

int Int(const Json& obj) {
    // Parsed as 64 bits and then cut: 4294967297 gives 1.
    return obj.is_null() ? -1 : static_cast<int>(parse<std::int64_t>(obj, "an integer"));
}

float Float(const Json& obj) {
    return obj.is_null() ? 0 : parse<float>(obj, "a number");
}

std::vector<int> IntList(const Json& obj) {
    // Stricter than Int: a null element, or one beyond 32 bits, throws and takes the whole list
    // with it.
    return readList(obj, [](const Json& item) { return parse<int>(item, "a 32-bit integer"); });
}

std::vector<std::vector<int>> IntList2(const Json& obj) {
    return readList(obj, IntList);
}

std::vector<int> IntArray(const Json& obj) {
    return IntList(obj);
}

bool TryRead(std::string_view what, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const FormatError& error) {
        Log::warning("cannot read {}: {}", what, error.what());
    } catch (const Json::exception& error) {
        Log::warning("cannot read {}: {}", what, error.what());
    }
    return false;
}

Json MergeObjects(const Json& object1, const Json& object2, Json result) {
    result.update(object1);
    result.update(object2);
    return result;
}

std::string DataToJSON(const Json& data) {
    return toJsonText(data);
}

Vec3 RotateVector(Vec3 origin, float angle) {
    const float r = angle * math::PI / 180;
    return {origin.x * std::cos(r) - origin.y * std::sin(r), origin.x * std::sin(r) + origin.y * std::cos(r), origin.z};
}

std::string TimeSpanToString(std::chrono::milliseconds timeSpan) {
    // A negative span counts as 0; 3909000 ms is 3909 s, which gives "1:5:09".
    const auto total = std::max<std::int64_t>(timeSpan.count() / 1000, 0);
    const auto hours = total / 3600 % 24;
    return (hours > 0 ? fmt::format("{}:", hours) : "") + fmt::format("{}:{:02}", total / 60 % 60, total % 60);
}

std::string DivideString(const std::string& origin, const std::string& divideString, int pieceLength) {
    std::string divided = origin;
    // Works from the right so that the offsets still to come stay valid: for "1234567" it inserts
    // at 4, then at 1. The offset is signed, so a short text ends the loop at once.
    for (int at = static_cast<int>(origin.size()) - pieceLength; pieceLength > 0 && at > 0; at -= pieceLength)
        divided.insert(static_cast<std::size_t>(at), divideString);
    return divided;
}

} // namespace Utils
