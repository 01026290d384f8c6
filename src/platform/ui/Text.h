#pragma once

#include "platform/ui/Graphic.h"

struct TextLayout;

struct TextStyle {
    float size = 32;
    Color color = {};
    float outline = 0;
    Color outlineColor = Color::hex(0);
    /// Where the text sits in its box, as an Anchor.
    Vec2 align = Anchor::Center;
    bool wrap = false;
    /// Every plain space ends its line, as where a caption stands over its value: a no-break space keeps a value whole.
    bool breakAtSpaces = false;
    /// It shrinks to fit its box, down to this share of `size`. If it still leaves the box, that is a flaw.
    float minScale = 0.55f;
    bool upperCase = false;
    float lineSpacing = 1.15f;
    /// Outlines only the words that markup colours, so that a light highlight reads on a light panel.
    bool outlineMarkupOnly = false;

    TextStyle aligned(Vec2 anchor) const;
    TextStyle wrapped() const;
    TextStyle colored(Color newColor) const;
    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text with line breaks and "<color=#RRGGBBAA>...</color>" markup. Outside a canvas it is drawn in the world by
/// its own sorting: give its object the scale 0.01 there.
class Text final : public Graphic {
public:
    Text(std::string content, const TextStyle& textStyle);
    ~Text() override;

    /// The room that it needs at its full size, wrapped at the box's width if it wraps.
    Vec2 preferredSize() const;
    void draw(Brush& brush) const override;

    std::string text;
    /// Its colour only gives the renderer's first `color`.
    TextStyle style;

private:
    mutable std::unique_ptr<TextLayout> layout_;
};

Text& addText(SceneObject& parent, std::string name, std::string text, const TextStyle& style, const Place& place);
