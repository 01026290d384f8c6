#include "dev/shots/IconGapCheck.h"

#include "dev/shots/Ink.h"
#include "platform/render/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace Shots {

namespace {

/// The least gap between an icon and the letters beside it, as a share of a letter's height.
constexpr float GAP_SHARE = 0.15f;
/// Boxes that share less than this share of a letter's height in height stand on different rows.
constexpr float ROW_SHARE = 0.5f;

struct Seen {
    const SceneObject* parent;
    Rect box;
    std::string name;
};

} // namespace

void IconGapCheck::inspectScreen(const std::string& picture) {
    std::vector<Seen> icons;
    std::vector<std::pair<Seen, float>> captions;
    for (const Stage::Drawn& drawn : Stage::drawnInOrder()) {
        const auto* graphic = dynamic_cast<const Graphic*>(drawn.renderer);
        if (!graphic || drawn.opacity * graphic->color.a < SEEN_THROUGH)
            continue;
        const SceneObject& object = graphic->object();
        const Button* button = object.getInParents<Button>();
        // A switched-off button is on its way in or out.
        if (!button || !button->interactable || &button->object() == &object || !object.parent())
            continue;
        if (const auto* label = dynamic_cast<const Text*>(graphic)) {
            if (const std::optional<Ink> ink = inkOf(*label))
                captions.push_back({{object.parent(), ink->box, nameOf(object)}, ink->size});
        } else if (dynamic_cast<const Image*>(graphic)) {
            icons.push_back({object.parent(), graphic->rect().screenRect(), nameOf(object)});
        }
    }
    for (const auto& [caption, letter] : captions) {
        for (const Seen& icon : icons) {
            // A face behind its caption is no icon beside it.
            if (icon.parent != caption.parent || icon.box.contains(caption.box.center()))
                continue;
            const float shared =
                std::min(icon.box.max.y, caption.box.max.y) - std::max(icon.box.min.y, caption.box.min.y);
            if (shared < ROW_SHARE * letter)
                continue;
            const float gap = std::max(icon.box.min.x - caption.box.max.x, caption.box.min.x - icon.box.max.x);
            if (gap < GAP_SHARE * letter)
                problems_.insert(fmt::format("{}: {} touches {}", picture, icon.name, caption.name));
        }
    }
}

} // namespace Shots
