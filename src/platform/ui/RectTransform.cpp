/*
 * Works out boxes from anchors, pivot and sizeDelta. Sizes are not stored: a stretched box asks
 * its parent's box, which may ask its own parent, until one with point anchors or a root canvas
 * answers. Changing a parent therefore shows in its children at the next question.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"

Place Place::from(Vec2 anchor) const {
    Place moved = *this;
    // Both anchors become one point, so a stretched place loses its stretch and keeps sizeDelta as
    // its size.
    moved.anchorMin = moved.anchorMax = anchor;
    return moved;
}

Place Place::withPivot(Vec2 point) const {
    Place moved = *this;
    moved.pivot = point;
    return moved;
}

Place at(float x, float y, float width, float height) {
    return {.anchoredPosition = {x, y}, .sizeDelta = {width, height}};
}

Place fill(float marginX, float marginY) {
    // A margin of 10 gives a sizeDelta of -20, which the central pivot splits between both sides.
    return {.sizeDelta = {-2 * marginX, -2 * marginY}, .anchorMin = Anchor::BottomLeft, .anchorMax = Anchor::TopRight};
}

void RectTransform::setOffsets(Vec2 bottomLeft, Vec2 topRight) {
    sizeDelta = topRight - bottomLeft;
    // Corners (10, 20) and (-30, -40) give a sizeDelta of (-40, -60) and, with a central pivot, a
    // position of (-10, -10).
    anchoredPosition = bottomLeft + sizeDelta * pivot;
}

Vec2 RectTransform::size() const {
    // A root canvas takes its size from the screen, whatever its anchors say.
    if (object_.canvas_ && object_.canvas_->isRoot())
        return object_.canvas_->size();
    return anchorMin == anchorMax ? sizeDelta : parentRect().size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::localRect() const {
    const Vec2 extent = size();
    return {-extent * pivot, extent * (Vec2(1) - pivot)};
}

Rect RectTransform::screenRect() const {
    const Rect local = localRect();
    const Mat4 matrix = Camera::main().worldToScreenMatrix() * object_.worldMatrix();
    // Inside out, so that the first corner replaces both bounds.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : {local.min, Vec2(local.max.x, local.min.y), local.max, Vec2(local.min.x, local.max.y)}) {
        const glm::vec4 screen = matrix * glm::vec4(corner, 0, 1);
        // Dividing by w applies the perspective. All four corners count, since a turned box may
        // have its extremes at any of them.
        bounds = {glm::min(bounds.min, Vec2(screen) / screen.w), glm::max(bounds.max, Vec2(screen) / screen.w)};
    }
    return bounds;
}

Vec2 RectTransform::anchorPoint() const {
    const Rect parent = parentRect();
    return parent.min + parent.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = object_.parent() ? object_.parent()->findRect() : nullptr;
    return parent ? parent->localRect() : Rect();
}

SceneObject& addBox(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& box = parent.addChild(std::move(name));
    box.rect().place(place);
    return box;
}
