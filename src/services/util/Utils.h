#pragma once

#include "platform/core/Json.h"
#include "platform/core/Math.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <vector>

/// A JSON value is not what its reader needs. It is caught where a reply or a file is taken: see Utils::TryRead.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Utils {

/// The value's text form: a string itself, 3.0 as "3", "True" or "False"; null is empty.
std::string Text(const Json& obj);

// These read a value through its text form, and throw FormatError when that does not parse.

/// Null is -1. Of a 64-bit number the low 32 bits are kept.
int Int(const Json& obj);
/// Null is 0.
float Float(const Json& obj);
std::vector<int> IntList(const Json& obj);
std::vector<std::vector<int>> IntList2(const Json& obj);
std::vector<int> IntArray(const Json& obj);

/// Runs `read`. When it fails on its data (a FormatError or an error of the JSON library), logs that with `what` and
/// answers false.
bool TryRead(std::string_view what, const std::function<void()>& read);

/// `result` with the members of `object1` and then of `object2`; a later value always replaces an earlier one.
Json MergeObjects(const Json& object1, const Json& object2, Json result = Json::object());
std::string DataToJSON(const Json& data);

/// Anticlockwise by `angle` degrees; z is kept.
Vec3 RotateVector(Vec3 origin, float angle);

/// A countdown: "0:07", "12:30", "1:5:09". Whole days are dropped.
std::string TimeSpanToString(std::chrono::milliseconds timeSpan);
/// Groups the characters from the right: "1 234 567".
std::string DivideString(const std::string& origin, const std::string& divideString = " ", int pieceLength = 3);

} // namespace Utils
