/*
 * Estimates where a label's letters lie on the screen by laying its text out again in the label's
 * own size and scaling the result to its screen rectangle; also names objects for the reports.
 */
#include "dev/shots/Ink.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cctype>

namespace Shots {

std::optional<Ink> inkOf(const Text& label) {
    const std::string& text = label.text;
    if (std::ranges::all_of(text, [](char letter) { return std::isspace(static_cast<unsigned char>(letter)); }))
        return std::nullopt;
    const Vec2 boxSize = label.rect().size();
    const TextLayout layout(text, label.style, boxSize);
    // A side of zero would make the scale below a division by zero.
    if (layout.glyphs.empty() || boxSize.x <= 0 || boxSize.y <= 0)
        return std::nullopt;
    Rect ink{layout.glyphs.front().position, layout.glyphs.front().position};
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (glyph.letter == U' ')
            continue;
        const Vec2 pen = glyph.position;
        // Each letter counts as a box about its pen: at size 40, y runs from -4 to +28 and x to
        // +20.
        ink = {glm::min(ink.min, pen - Vec2(0, 0.1f * layout.size)),
               glm::max(ink.max, pen + Vec2(0.5f * layout.size, 0.7f * layout.size))};
    }
    const Rect box = label.rect().screenRect();
    const Vec2 scale = box.size() / boxSize;
    return Ink{{box.min + ink.min * scale, box.min + ink.max * scale}, layout.size * scale.y};
}

std::string nameOf(const SceneObject& object) {
    const SceneObject* parent = object.parent();
    return parent ? parent->name + "/" + object.name : object.name;
}

} // namespace Shots
