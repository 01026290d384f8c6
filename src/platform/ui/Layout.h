#pragma once

#include "platform/ui/RectTransform.h"

/// Places the active children of its object, at the end of every frame.
class Layout : public Component {
public:
    /// For code that needs the positions before the frame ends.
    void arrange();
    void start() override { arrange(); }
    void lateUpdate() override { arrange(); }

    /// Where the group sits in the box, as an Anchor.
    Vec2 align = Anchor::Center;
    Vec2 padding;
    /// Resizes the box to its children, along the axis on which it grows.
    bool fitToChildren = false;

protected:
    /// The children's boxes from the group's top left corner, y down.
    virtual std::vector<Rect> measure(const std::vector<SceneObject*>& items) const = 0;
    virtual bool growsSideways() const = 0;
};

/// A column, or a row, of children at their own sizes.
class StackLayout final : public Layout {
public:
    enum Direction { Vertical, Horizontal };

    explicit StackLayout(Direction stackDirection, float gap = 0) : direction(stackDirection), spacing(gap) {}

    Direction direction;
    float spacing;

private:
    std::vector<Rect> measure(const std::vector<SceneObject*>& items) const override;
    bool growsSideways() const override { return direction == Horizontal; }
};

/// Rows of equal cells. A row that is not full follows `align` too.
class GridLayout final : public Layout {
public:
    explicit GridLayout(Vec2 cell, Vec2 gap = {}, int columnCount = 0)
        : cellSize(cell), spacing(gap), columns(columnCount) {}

    Vec2 cellSize;
    Vec2 spacing;
    /// 0 takes as many as fit.
    int columns;

private:
    std::vector<Rect> measure(const std::vector<SceneObject*>& items) const override;
    bool growsSideways() const override { return false; }
};
