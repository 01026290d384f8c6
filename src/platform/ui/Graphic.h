#pragma once

#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

/// A renderer that fills its object's box.
class Graphic : public Renderer {
public:
    RectTransform& rect() const { return object().rect(); }

    /// Whether it stops the finger at that point of its own space.
    virtual bool stops(Vec2 localPoint) const { return rect().localRect().contains(localPoint); }

    /// Whether it stops the finger at all. A hit goes to the nearest PointerHandler at or above its object.
    bool raycastTarget = false;
};

/// A component that hears the finger on the graphics at or below its object. Points are screen pixels.
class PointerHandler : public Component {
public:
    virtual void onPointerDown(Vec2 /*point*/) {}
    /// The press is over: lifted anywhere, or taken over by a drag.
    virtual void onPointerUp() {}
    virtual void onPointerClick() {}

    /// A drag goes to the nearest handler that wants it, and is no click.
    virtual bool wantsDrag() const { return false; }
    virtual void onDragBegin(Vec2 /*point*/) {}
    virtual void onDrag(Vec2 /*point*/) {}
    virtual void onDragEnd() {}
};
