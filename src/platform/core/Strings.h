#pragma once

#include <string>
#include <string_view>

namespace Strings {

/// Bad bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Latin and Cyrillic.
char32_t toUpper(char32_t letter);
/// Leaves colour markup as it is.
std::string toUpper(std::string_view text);

std::string replaceAll(std::string text, std::string_view what, std::string_view with);

/// The shortest text that reads back as `value`, whatever the locale; 3.0 is "3".
std::string number(double value);
std::string number(float value);

} // namespace Strings
