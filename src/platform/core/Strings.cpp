/*
 * Turns UTF-8 into code points and back, which lets toUpper() work letter by letter; replaceAll()
 * works on the bytes as they are.
 */
#include "platform/core/Strings.h"

#include <fmt/core.h>

namespace Strings {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The lead byte tells how many bytes follow. For C3 A9 one is missing, the mask 0x3f >> 1
        // leaves 3 of the lead, and 3 << 6 | 0x29 gives U+00E9.
        int missing = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
        char32_t letter = missing ? lead & 0x3f >> missing : lead;
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            letter = letter << 6 | (text[i++] & 0x3f);
        // Bad are a sequence cut short, a stray continuation byte and a value past the last code
        // point. The byte that cut a sequence short is not used up, but read as the next lead.
        const bool bad = missing > 0 || (lead & 0xc0) == 0x80 || letter > 0x10ffff;
        letters += bad ? U'\ufffd' : letter;
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr char32_t leads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t letter : text) {
        // The number of bytes after the lead, which also picks the lead's marker: U+20AC needs 2
        // and becomes E2 82 AC.
        int more = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
        bytes += static_cast<char>(leads[more] | letter >> 6 * more);
        while (more-- > 0)
            bytes += static_cast<char>(0x80 | (letter >> 6 * more & 0x3f));
    }
    return bytes;
}

char32_t toUpper(char32_t letter) {
    const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    // In these ranges the capital lies 0x20 before the small letter. The division sign sits among
    // them and has no capital.
    if (within(U'a', U'z') || (within(U'à', U'þ') && letter != U'÷') || within(U'а', U'я'))
        return letter - 0x20;
    if (within(U'ѐ', U'џ'))
        return letter - 0x50;
    return letter == U'œ' ? U'Œ' : letter == U'ÿ' ? U'Ÿ' : letter;
}

std::string toUpper(std::string_view text) {
    const std::u32string letters = decodeUtf8(text);
    std::u32string upper;
    bool inTag = false;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::u32string_view rest = std::u32string_view(letters).substr(i);
        // Only colour tags are left alone; the text between them, and any other markup, is put in
        // capitals.
        inTag = (inTag && rest[0] != U'>') || rest.starts_with(U"<color=") || rest.starts_with(U"</color>");
        if (rest[0] == U'ß')
            upper += U"SS";
        else
            upper += inTag ? rest[0] : toUpper(rest[0]);
    }
    return encodeUtf8(upper);
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    // The search goes on behind the inserted text, so a `with` that contains `what` does not loop
    // forever. An empty `what` would match everywhere, and leaves the text unchanged.
    for (std::size_t at = 0; !what.empty() && (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
    return text;
}

std::string number(double value) {
    return fmt::format("{}", value);
}

std::string number(float value) {
    return fmt::format("{}", value);
}

} // namespace Strings
