#include "dev/shots/EdgeCheck.h"

#include "dev/shots/Ink.h"
#include "platform/render/Stage.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace Shots {

namespace {

/// A cut narrower than this share of a letter's height, or of a button's side, is its outline or its shadow.
constexpr float CUT_SHARE = 0.15f;

/// How far the box reaches beyond the screen, on the side where it reaches furthest.
float overhang(const Rect& box) {
    const Vec2 screen = Screen::size();
    return std::max({-box.min.x, -box.min.y, box.max.x - screen.x, box.max.y - screen.y, 0.f});
}

} // namespace

void EdgeCheck::inspectScreen(const std::string& picture) {
    const Rect screen{{}, Screen::size()};
    for (const Stage::Drawn& drawn : Stage::drawnInOrder()) {
        const auto* graphic = dynamic_cast<const Graphic*>(drawn.renderer);
        if (!graphic || drawn.opacity * graphic->color.a < SEEN_THROUGH || !graphic->object().getInParents<Canvas>())
            continue;
        // A switched-off button is on its way in or out.
        const Button* button = graphic->object().getInParents<Button>();
        if (button && !button->interactable)
            continue;
        const auto* label = dynamic_cast<const Text*>(graphic);
        Rect box;
        float unit = 0;
        if (label) {
            const std::optional<Ink> ink = inkOf(*label);
            if (!ink)
                continue;
            box = ink->box;
            unit = ink->size;
        } else if (button && dynamic_cast<const Image*>(graphic) && &button->object() == &graphic->object()) {
            box = graphic->rect().screenRect();
            unit = std::min(box.size().x, box.size().y);
        } else {
            continue;
        }
        // What a scroll view or a window cuts off on purpose is not the screen's doing.
        if (drawn.clip)
            box = box.intersection(*drawn.clip);
        if (box.isEmpty() || box.intersection(screen).isEmpty())
            continue;
        if (overhang(box) > CUT_SHARE * unit)
            problems_.insert(fmt::format("{}: the edge of the screen cuts {}", picture, nameOf(graphic->object())));
    }
}

} // namespace Shots
