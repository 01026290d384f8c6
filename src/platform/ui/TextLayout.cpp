/*
 * Turns marked-up text into placed glyphs. The markup is parsed once into letters with colours;
 * the constructor then breaks them into lines at ever smaller sizes until they fit the box, and
 * places them at the last size tried. Widths are measured in text sizes, so a smaller size simply
 * allows more of them per line.
 */
#include "platform/ui/TextLayout.h"

#include "platform/Engine.h"
#include "platform/core/Strings.h"
#include "platform/render/Font.h"

#include <charconv>

namespace {

using Glyphs = std::vector<TextLayout::Glyph>;

/// The baseline lies this far below a line's middle, which centres capitals and digits.
constexpr float BASELINE_DROP = 0.35f;

// Letters from `begin` up to but not including `end`.
struct Line {
    std::size_t begin, end;
    /// In text sizes.
    float width;
};

/// The colour of a "<color=#RRGGBB>" or "<color=#RRGGBBAA>" tag.
std::optional<Color> colorOfTag(std::u32string_view tag) {
    constexpr std::u32string_view opening = U"<color=#";
    if (!tag.starts_with(opening))
        return std::nullopt;
    // The tag comes without its ">", so what follows the opening has to be digits alone.
    const std::string digits = Strings::encodeUtf8(tag.substr(opening.size()));
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must reach the end, so one wrong digit refuses the tag, and its characters then
    // appear as ordinary text.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;
    // With eight digits the last two are the opacity: FF000080 gives the colour FF0000 and 128 /
    // 255, about 0.5.
    return digits.size() == 6 ? Color::hex(static_cast<int>(value))
                              : Color::hex(static_cast<int>(value >> 8), static_cast<float>(value & 255) / 255);
}

Glyphs parseMarkup(const std::u32string& text) {
    Glyphs glyphs;
    // A stack, so that closing an inner colour returns to the outer one.
    std::vector<Color> colors;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "<" with no ">" after it is an ordinary letter.
        if (const std::size_t close = text[i] == U'<' ? text.find(U'>', i) : text.npos; close != text.npos) {
            const std::u32string_view tag = std::u32string_view(text).substr(i, close - i);
            if (const auto color = colorOfTag(tag)) {
                colors.push_back(*color);
                i = close;
                continue;
            }
            if (tag == U"</color" && !colors.empty()) {
                colors.pop_back();
                i = close;
                continue;
            }
        }
        glyphs.push_back({text[i], colors.empty() ? std::nullopt : std::optional(colors.back()), {}});
    }
    return glyphs;
}

/// Breaks at line ends, at every space if `atSpaces`, and at the last space before `maxWidth`. A word is never cut.
std::vector<Line> breakLines(const Glyphs& glyphs, Font& font, float maxWidth, bool atSpaces) {
    std::vector<Line> lines;
    Line line{0, 0, 0};
    std::optional<Line> upToSpace;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t letter = glyphs[i].letter;
        // Remembered before the space is added, so a line broken here carries no trailing space in
        // its width.
        if (letter == U' ')
            upToSpace = line;
        const bool ends = letter == U'\n' || (atSpaces && letter == U' ');
        const float advance = ends ? 0 : font.advance(letter);
        if (ends || (upToSpace && line.width + advance > maxWidth)) {
            lines.push_back(ends ? line : *upToSpace);
            // Goes back to the breaking character, which the loop then steps over. With a limit of
            // 5 and letters 1 wide, "abc def" overflows at "e", and "def" is measured again from
            // its start.
            i = lines.back().end;
            line = {i + 1, i + 1, 0};
            upToSpace.reset();
        } else {
            line.width += advance;
            line.end = i + 1;
        }
    }
    // Added even when empty, so there is at least one line for the maximum below.
    lines.push_back(line);
    return lines;
}

} // namespace

TextLayout::TextLayout(const std::string& content, const TextStyle& textStyle, Vec2 boxSize)
    : text(content), style(textStyle), box(boxSize) {
    Font& font = Engine::current().outside.font;
    const Glyphs letters = parseMarkup(Strings::decodeUtf8(style.upperCase ? Strings::toUpper(text) : text));

    std::vector<Line> lines;
    // Tries 1, 0.96, 0.92 and so on; the clamp makes the last try exactly `minScale`.
    for (float scale = 1;; scale = std::max(scale - 0.04f, style.minScale)) {
        size = style.size * scale;
        // The slack is smaller than the one for `fits`, so a line that just meets this limit still
        // counts as fitting.
        lines = breakLines(letters, font, style.wrap ? (box.x + 0.25f) / size : INFINITY, style.breakAtSpaces);
        extent = size * Vec2(std::ranges::max(lines, {}, &Line::width).width,
                             1 + style.lineSpacing * static_cast<float>(lines.size() - 1));
        fits = letters.empty() || (extent.x <= box.x + 0.5f && extent.y <= box.y + 0.5f);
        if (fits || scale <= style.minScale)
            break;
    }

    // The first line's baseline, with y pointing up. One line of size 32 in a box 60 high, at
    // align.y 0.5: 14 + 32 - 27.2 = 18.8.
    float baseline = (box.y - extent.y) * style.align.y + extent.y - size * (0.5f + BASELINE_DROP);
    for (const Line& line : lines) {
        float pen = (box.x - line.width * size) * style.align.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // A space moves the pen but leaves no glyph.
            if (letters[i].letter != U' ')
                glyphs.push_back({letters[i].letter, letters[i].color, {pen, baseline}});
            pen += font.advance(letters[i].letter) * size;
        }
        baseline -= size * style.lineSpacing;
    }
}
