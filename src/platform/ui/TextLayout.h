#pragma once

#include "platform/ui/Text.h"

#include <optional>

/// Where the letters of a text go in a box.
struct TextLayout {
    struct Glyph {
        char32_t letter;
        /// From the markup.
        std::optional<Color> color;
        /// The pen, from the box's bottom left corner.
        Vec2 position;
    };

    /// Takes the largest size that fits, down to the style's smallest.
    TextLayout(const std::string& content, const TextStyle& textStyle, Vec2 boxSize);

    bool isFor(const std::string& content, const TextStyle& textStyle, Vec2 boxSize) const {
        return box == boxSize && style == textStyle && text == content;
    }

    std::string text;
    TextStyle style;
    Vec2 box;

    std::vector<Glyph> glyphs;
    float size = 0;
    Vec2 extent;
    bool fits = false;
};
