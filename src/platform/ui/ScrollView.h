#pragma once

#include "platform/ui/Graphic.h"

/// Lets the finger drag `content`, a child, along one axis, with inertia and a spring at the ends.
class ScrollView final : public PointerHandler {
public:
    /// 0 is the top or the left, 1 the other end.
    void scrollTo(float share);

    void onDisable() override;
    void lateUpdate() override;
    bool wantsDrag() const override { return true; }
    void onDragBegin(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onDragEnd() override;

    Ref<SceneObject> content;
    bool horizontal = false;

private:
    float& offset() const;
    float overshoot(float position) const;
    float travel() const;
    float along(Vec2 point) const;

    bool dragging_ = false;
    float grabbedAt_ = 0;
    float lastOffset_ = 0;
    float velocity_ = 0;
};

/// A clipped view whose "Content" hangs from its top (or left) edge. Set the content's size, or let a layout do it.
ScrollView& addScrollView(SceneObject& parent, std::string name, const Place& place, bool horizontal = false);
