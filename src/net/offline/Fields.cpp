/*
 * Turns members of JSON records and requests into typed values, and holds countdown ends. The
 * readers build on required() or on a null check, so a fallback stands in for what is absent,
 * while a member of the wrong kind still throws FormatError. The item readers stack up: countOf()
 * uses itemType() and itemCount(), and items() uses itemCount() to vet a list.
 */
#include "net/offline/Fields.h"

#include "platform/core/Strings.h"
#include "services/util/Amounts.h"

#include <limits>

namespace Fields {

// The result refers into `object`, which has to outlive it.
const Json& required(const Json& object, std::string_view key) {
    const Json* value = findMember(object, key);
    if (!value)
        throw FormatError(fmt::format("\"{}\" is missing", key));
    return *value;
}

const Json& asList(const Json& value) {
    if (!value.is_array())
        throw FormatError("a list was expected");
    return value;
}

int integer(const Json& object, std::string_view key) {
    return Utils::Int(required(object, key));
}

int integer(const Json& object, std::string_view key, int fallback) {
    return findMember(object, key) ? integer(object, key) : fallback;
}

int amount(const Json& object, std::string_view key) {
    return Amounts::read(required(object, key));
}

int amount(const Json& object, std::string_view key, int fallback) {
    return findMember(object, key) ? amount(object, key) : fallback;
}

// A fraction such as 2.6 becomes 3, while an integer skips the rounding; both are then limited to
// the range of Amounts.
int gold(const Json& object, std::string_view key, int fallback) {
    const Json& value = member(object, key);
    if (value.is_null())
        return fallback;
    return Amounts::limited(value.is_number_integer() ? Utils::Int(value) : math::roundToInt(Utils::Float(value)));
}

std::string text(const Json& object, std::string_view key) {
    return Utils::Text(required(object, key));
}

std::string text(const Json& object, std::string_view key, std::string fallback) {
    const Json& value = member(object, key);
    return value.is_null() ? std::move(fallback) : Utils::Text(value);
}

bool flag(const Json& object, std::string_view key) {
    const Json& value = required(object, key);
    if (!value.is_boolean())
        throw FormatError(fmt::format("\"{}\" is not a boolean", key));
    return value.get<bool>();
}

bool flag(const Json& object, std::string_view key, bool fallback) {
    return findMember(object, key) ? flag(object, key) : fallback;
}

Json keptList(const Json& object, std::string_view key) {
    const Json* value = findMember(object, key);
    if (!value)
        return Json::array();
    return value->is_array() ? *value : Json();
}

Json items(const Json& object, std::string_view key) {
    Json list = keptList(object, key);
    // The counts are discarded: the call is made for its throw. A null from keptList() has nothing
    // to iterate and passes through.
    for (const Json& item : list)
        itemCount(item);
    return list;
}

std::string itemType(const Json& item) {
    return text(item, "type", "");
}

// Read as -1, a missing count would take away what the pack or the quest gives.
int itemCount(const Json& item) {
    return member(item, "count").is_null() ? 0 : amount(item, "count");
}

// For 2 coins, 3 coins, an item without a type and 5 coins, the sum of coins is 10, or 5 with
// `untypedEnds`. Counts of other types are not read, so a bad one there does not throw.
int countOf(const Json& itemList, std::string_view wanted, bool untypedEnds) {
    int sum = 0;
    for (const Json& item : itemList) {
        if (untypedEnds && member(item, "type").is_null())
            break;
        if (itemType(item) == wanted)
            sum = Amounts::add(sum, itemCount(item));
    }
    return sum;
}

Json decimal(float value) {
    // Going through text drops the digits that widening a float to a double would add.
    return parseJson(Strings::number(value)).value_or(Json(0));
}

} // namespace Fields

Deadline Deadline::after(std::chrono::milliseconds delay) {
    Deadline deadline;
    // Rounded down, 12:00:00.900 plus 500 ms ends at 12:00:01, the same value that a save and a
    // load would give.
    deadline.time_ = std::chrono::floor<std::chrono::seconds>(wallClock().now() + delay);
    return deadline;
}

std::optional<Deadline> Deadline::saved(const Json& object, std::string_view key) {
    const auto time = parseDateTime(Fields::text(object, key, ""));
    if (!time)
        return std::nullopt;
    Deadline deadline;
    deadline.time_ = *time;
    return deadline;
}

int Deadline::remainingClamped() const {
    using Limits = std::numeric_limits<int>;
    // 30 days are 2592000000 ms, which gives 2147483647 here. A bare cast would wrap to a negative
    // number, which means passed.
    return static_cast<int>(std::clamp<std::int64_t>(remaining().count(), Limits::min(), Limits::max()));
}
