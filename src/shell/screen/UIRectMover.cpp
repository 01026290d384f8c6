/*
 * Measures the box and its children together on the screen, and nudges the box's anchored position
 * by however far their outer edge lies outside the band. The limits are scaled to the screen's
 * height once, in awake.
 */
#include "shell/screen/UIRectMover.h"

#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float REFERENCE_HEIGHT = 624;

/// What must be added to `gap` to bring it between the two limits.
float correction(float gap, float min, float max) {
    // With limits of 10 and 30, a gap of 4 gives 6, a gap of 50 gives -20 and a gap of 20 gives 0.
    return gap < min ? min - gap : std::min(max - gap, 0.f);
}

} // namespace

void UIRectMover::awake() {
    for (float* offset : {&topMinOffset, &topMaxOffset, &bottomMinOffset, &bottomMaxOffset})
        *offset *= Screen::size().y / REFERENCE_HEIGHT;
}

void UIRectMover::update() {
    RectTransform& box = object().rect();
    Rect group = box.screenRect();
    for (const Ref<SceneObject>& child : childs) {
        if (child)
            group = group.around(child->rect().screenRect());
    }
    if (rectPosition == RectPosition::Top)
        box.anchoredPosition.y -= correction(Screen::size().y - group.max.y, topMinOffset, topMaxOffset);
    else
        box.anchoredPosition.y += correction(group.min.y, bottomMinOffset, bottomMaxOffset);
}
