#pragma once

#include "platform/ui/RectTransform.h"

/// Draws the graphics below it in hierarchy order, as one item among the sprites. A canvas that is under no other
/// covers the screen and stands in the world in front of the main camera, so interface objects have world positions
/// too; a canvas under another only gives its part a sorting of its own.
class Canvas final : public Component {
public:
    static constexpr float DISTANCE_FROM_CAMERA = 10;

    explicit Canvas(int layer = 0, int order = 0) : sortingLayer(layer), sortingOrder(order) {}

    /// A new root object with a canvas.
    static Canvas& create(std::string name, int layer, int order = 0);
    /// Gives `object` and what is below it a sorting of its own.
    static Canvas& addTo(SceneObject& object, int layer, int order = 0);

    bool isRoot() const;
    /// Screen pixels to a canvas unit.
    float scaleFactor() const;
    /// Of a root canvas, in its own units.
    Vec2 size() const;
    Mat4 rootMatrix() const;

    int sortingLayer;
    int sortingOrder;
    /// 0 keeps the canvas 720 units wide, 1 keeps it 1280 high.
    float matchWidthOrHeight = 1;
};

/// Switches the input of everything below it. To fade a group, use SceneObject::opacity.
class CanvasGroup final : public Component {
public:
    /// Off: its buttons ignore the finger.
    bool interactable = true;
    /// Off: the finger passes through it.
    bool blocksRaycasts = true;
};

/// Cuts off the graphics below it at the edges of its box.
class RectClip final : public Component {};
