/*
 * Lays text out in its box and paints it glyph by glyph in screen space. The layout is kept
 * between draws and rebuilt when text, style or box size no longer match. Each draw projects the
 * box's axes to pixels, picks a raster size and paints the outline, if there is one, before the
 * letters.
 */
#include "platform/ui/Text.h"

#include "platform/core/Flaws.h"
#include "platform/render/Brush.h"
#include "platform/scene/Screen.h"
#include "platform/ui/TextLayout.h"

TextStyle TextStyle::aligned(Vec2 anchor) const {
    TextStyle changed = *this;
    changed.align = anchor;
    return changed;
}

TextStyle TextStyle::wrapped() const {
    TextStyle changed = *this;
    changed.wrap = true;
    return changed;
}

TextStyle TextStyle::colored(Color newColor) const {
    TextStyle changed = *this;
    changed.color = newColor;
    return changed;
}

Text::Text(std::string content, const TextStyle& textStyle) : text(std::move(content)), style(textStyle) {
    color = style.color;
}

// Defined where TextLayout is a complete type, which destroying the owned layout needs.
Text::~Text() = default;

Vec2 Text::preferredSize() const {
    TextStyle fullSize = style;
    // Rules out shrinking, so the answer is the room the text wants at its full size.
    fullSize.minScale = 1;
    return TextLayout(text, fullSize, rect().size()).extent;
}

void Text::draw(Brush& brush) const {
    const Rect box = rect().localRect();
    const auto origin = brush.toScreen({box.min, 0});
    // Points 100 units apart give the length and direction of a unit in pixels, so turned and
    // scaled text follows its object.
    const auto right = brush.toScreen({box.min + Vec2(100, 0), 0});
    const auto up = brush.toScreen({box.min + Vec2(0, 100), 0});
    if (text.empty() || !origin || !right || !up)
        return;
    if (!layout_ || !layout_->isFor(text, style, rect().size()))
        layout_ = std::make_unique<TextLayout>(text, style, rect().size());
    if (!layout_->fits)
        Flaws::report("text leaves its box: " + object().name + ": " + text);

    // A text that grows or shrinks is stretched between a few rasterised sizes.
    const float zoom = brush.pixelsPerUnit();
    // A zoom of 1.2 uses size 1 and a zoom of 2 uses 2.5. The axes are divided by the same number
    // below, so the choice alters sharpness and not size.
    const float raster = zoom < 0.3f ? 0.5f : zoom < 1.25f ? 1 : zoom < 1.9f ? 1.5f : 2.5f;
    const Vec2 unitX = (*right - *origin) / 100.f;
    const Vec2 unitY = (*up - *origin) / 100.f;
    // A glyph whose pen is just off the screen may still reach into it.
    const Vec2 margin(layout_->size * zoom * 1.5f);
    const Rect visible{-margin, Screen::size() + margin};
    const auto paint = [&](float outline) {
        for (const TextLayout::Glyph& glyph : layout_->glyphs) {
            const Vec2 pen = *origin + unitX * glyph.position.x + unitY * glyph.position.y;
            // The text's own alpha is multiplied in below for all inks. Starting from 1 here keeps
            // it from counting twice: 0.5 would become 0.25.
            const Color ink = outline > 0 ? style.outlineColor : glyph.color.value_or(color.withAlpha(1));
            const bool bare = outline > 0 && style.outlineMarkupOnly && !glyph.color;
            if (!bare && visible.contains(pen))
                brush.painter.drawGlyph({glyph.letter, layout_->size * raster, outline * raster},
                                        {pen, unitX / raster, unitY / raster},
                                        brush.faded(ink.withAlpha(ink.a * color.a)));
        }
    };
    // A full pass of its own, so that no outline covers a neighbouring letter. It shrinks with the
    // text: 4 at size 40 becomes 3 at size 30.
    if (style.outline > 0)
        paint(style.outline * layout_->size / style.size);
    paint(0);
}

Text& addText(SceneObject& parent, std::string name, std::string text, const TextStyle& style, const Place& place) {
    return addBox(parent, std::move(name), place).add<Text>(std::move(text), style);
}
