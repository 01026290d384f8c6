/*
 * Scrolls by moving the content's anchored position, which is the one record of where the view
 * stands. A drag sets it directly while lateUpdate measures the speed; after release, lateUpdate
 * glides on at that speed and springs back from beyond an end. Speeds are per frame.
 */
#include "platform/ui/ScrollView.h"

#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {
// For each frame.
constexpr float GLIDE = 0.95f;
constexpr float SPRING = 0.2f;
/// How much of a drag beyond an end is followed.
constexpr float STRETCH = 0.35f;
} // namespace

void ScrollView::scrollTo(float share) {
    // Content moves left to show its right end but up to show its bottom, hence the signs. Travel
    // follows the content's present size, so size the content first.
    offset() = (horizontal ? -travel() : travel()) * math::clamp01(share);
    velocity_ = 0;
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::lateUpdate() {
    if (dragging_) {
        // Averaging with the former speed evens out jerky finger movement.
        velocity_ = math::lerp(velocity_, offset() - lastOffset_, 0.5f);
    } else {
        offset() += velocity_;
        const float beyond = overshoot(offset());
        // 20 units beyond an end shrink by 4 in this frame; the last 0.1 goes at once, so the
        // spring comes to rest.
        offset() -= std::abs(beyond) < 0.1f ? beyond : beyond * SPRING;
        velocity_ = std::abs(velocity_) < 0.1f ? 0 : velocity_ * (beyond == 0 ? GLIDE : 0.5f);
    }
    // Kept up to date outside a drag too, or the next drag's first speed would include the glide
    // before it.
    lastOffset_ = offset();
}

void ScrollView::onDragBegin(Vec2 point) {
    dragging_ = true;
    // Remembers the gap between finger and content, so that the content does not jump to the
    // finger.
    grabbedAt_ = along(point) - offset();
}

void ScrollView::onDrag(Vec2 point) {
    const float wanted = along(point) - grabbedAt_;
    // A finger 100 units past the end shows the content 35 past it.
    offset() = wanted - overshoot(wanted) * (1 - STRETCH);
}

void ScrollView::onDragEnd() {
    dragging_ = false;
}

float& ScrollView::offset() const {
    return content->rect().anchoredPosition[horizontal ? 0 : 1];
}

float ScrollView::overshoot(float position) const {
    return position - (horizontal ? std::clamp(position, -travel(), 0.f) : std::clamp(position, 0.f, travel()));
}

float ScrollView::travel() const {
    return std::max((content->rect().size() - object().rect().size())[horizontal ? 0 : 1], 0.f);
}

float ScrollView::along(Vec2 point) const {
    // Measured in the view's space, because the content's own space moves with the drag.
    return object().inverseTransformPoint(
        Camera::main().screenToWorld(point, Canvas::DISTANCE_FROM_CAMERA))[horizontal ? 0 : 1];
}

ScrollView& addScrollView(SceneObject& parent, std::string name, const Place& place, bool horizontal) {
    const Assembly assembly;
    // The shade takes the finger, so a drag can also start in the gaps between items.
    SceneObject& view = addShade(parent, std::move(name), Color::hex(0, 0), place).object();
    view.add<RectClip>();
    ScrollView& scroll = view.add<ScrollView>();
    scroll.horizontal = horizontal;
    scroll.content = addBox(view, "Content",
                            {.sizeDelta = {},
                             .anchorMin = horizontal ? Anchor::BottomLeft : Anchor::TopLeft,
                             .anchorMax = horizontal ? Anchor::TopLeft : Anchor::TopRight,
                             .pivot = horizontal ? Anchor::Left : Anchor::Top});
    return scroll;
}
