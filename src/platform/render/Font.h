#pragma once

/// The measures of the game's one typeface.
class Font {
public:
    virtual ~Font() = default;

    /// As a share of the text's size.
    virtual float advance(char32_t letter) = 0;
    virtual bool canDraw(char32_t letter) = 0;
};
