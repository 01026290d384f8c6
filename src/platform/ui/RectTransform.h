#pragma once

#include "platform/scene/SceneObject.h"

/// Points of a box, as fractions of it.
namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// Where a box lies in its parent's box. The anchors are fractions of the parent; the size is the distance between
/// them plus `sizeDelta`; the pivot, which is the object's origin, lies `anchoredPosition` away from them.
struct Place {
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;

    /// The same box, measured from another point of the parent: `at(0, -80, 200, 60).from(Anchor::Top)`.
    Place from(Vec2 anchor) const;
    Place withPivot(Vec2 point) const;
};

/// A box of that size whose centre is (x, y) from the parent's centre.
Place at(float x, float y, float width, float height);
/// A box that covers its parent, less the margins.
Place fill(float marginX = 0, float marginY = 0);

/// The box of an interface object: SceneObject::rect().
class RectTransform : public Place {
public:
    explicit RectTransform(SceneObject& owner) : object_(owner) {}

    void place(const Place& where) { static_cast<Place&>(*this) = where; }
    /// Stretches between the anchors, with the corners that far from them.
    void setOffsets(Vec2 bottomLeft, Vec2 topRight);

    Vec2 size() const;
    /// In the object's own space.
    Rect localRect() const;
    /// Its bounds in screen pixels.
    Rect screenRect() const;
    /// The point of the parent's space from which `anchoredPosition` counts.
    Vec2 anchorPoint() const;

private:
    Rect parentRect() const;

    SceneObject& object_;
};

/// A child of `parent` with a box and nothing in it.
SceneObject& addBox(SceneObject& parent, std::string name, const Place& place = fill());
