#pragma once

#include "platform/io/WallClock.h"
#include "services/util/Utils.h"

/// Readers for the members of records and requests. Without a fallback a member is required. All throw FormatError.
namespace Fields {

const Json& required(const Json& object, std::string_view key);
const Json& asList(const Json& value);

int integer(const Json& object, std::string_view key);
int integer(const Json& object, std::string_view key, int fallback);
/// Within the range of Amounts.
int amount(const Json& object, std::string_view key);
int amount(const Json& object, std::string_view key, int fallback);
/// Gold is whole: a fraction is rounded.
int gold(const Json& object, std::string_view key, int fallback);

std::string text(const Json& object, std::string_view key);
std::string text(const Json& object, std::string_view key, std::string fallback);

bool flag(const Json& object, std::string_view key);
bool flag(const Json& object, std::string_view key, bool fallback);

/// A list that is kept as it is: null when the member is something else, and empty when it is absent.
Json keptList(const Json& object, std::string_view key);
/// The same for a list of {"type", "count"} objects. An item may lack either, but a count that it has must be readable.
Json items(const Json& object, std::string_view key);
/// Empty for an item without one.
std::string itemType(const Json& item);
/// 0 for an item without one: it gives nothing.
int itemCount(const Json& item);
/// The sum of the counts of the items of one type. With `untypedEnds`, an item without a type ends the sum.
int countOf(const Json& itemList, std::string_view wanted, bool untypedEnds = false);

/// A float for writing: 1.1 and not 1.100000023841858, 20 and not 20.0.
Json decimal(float value);

} // namespace Fields

/// The end of a countdown. It is saved to the second, and so is kept to the second.
class Deadline {
public:
    static Deadline after(std::chrono::milliseconds delay);
    /// From a saved time under `key`; none when there is none that can be read.
    static std::optional<Deadline> saved(const Json& object, std::string_view key);

    /// Negative once passed.
    std::chrono::milliseconds remaining() const { return time_ - wallClock().now(); }
    /// The same for the protocol, whose 32 bits hold only 24 days.
    int remainingClamped() const;
    std::string toText() const { return formatDateTime(time_); }

private:
    DateTime time_;
};

template <class Records>
Json objectForms(const Records& records) {
    Json forms = Json::array();
    for (const auto& record : records)
        forms.push_back(record.getObjectData());
    return forms;
}

/// The first record whose `field` equals `value`, or null.
template <class Records, class Field, class Value>
auto findFirst(Records& records, Field field, const Value& value) -> decltype(records.data()) {
    for (auto& record : records)
        if (record.*field == value)
            return &record;
    return nullptr;
}
