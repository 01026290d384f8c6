/*
 * Measures the active children as a group, then places that group in the object's box. Subclasses
 * return boxes from the group's top left corner with y down; arrange may resize its own box,
 * aligns the group and converts to anchored positions with y up.
 */
#include "platform/ui/Layout.h"

void Layout::arrange() {
    std::vector<SceneObject*> items = object().children();
    std::erase_if(items, [](const SceneObject* item) { return !item->activeSelf(); });
    const std::vector<Rect> boxes = measure(items);
    Vec2 extent;
    for (const Rect& box : boxes)
        extent = glm::max(extent, box.max);

    RectTransform& own = object().rect();
    if (fitToChildren) {
        const int axis = growsSideways() ? 0 : 1;
        // Size is sizeDelta plus a share of the parent, so adding the difference works for
        // stretched boxes too: 300 of children, padding 10 and a size of 200 add 120.
        own.sizeDelta[axis] += extent[axis] + 2 * padding[axis] - own.size()[axis];
    }
    // The size is read again after the fit, which leaves nothing spare along the fitted axis.
    const Vec2 spare = own.size() - extent - 2.f * padding;
    const Vec2 corner = padding + spare * Vec2(align.x, 1 - align.y);
    for (std::size_t i = 0; i < items.size(); ++i) {
        RectTransform& item = items[i]->rect();
        const Vec2 size = boxes[i].size();
        item.anchorMin = item.anchorMax = Anchor::TopLeft;
        item.sizeDelta = size;
        // The lower left corner, then the pivot's share of the size: a 100 by 40 child in the
        // corner with a central pivot gets (50, -20).
        item.anchoredPosition = Vec2(corner.x + boxes[i].min.x, -corner.y - boxes[i].max.y) + size * item.pivot;
    }
}

std::vector<Rect> StackLayout::measure(const std::vector<SceneObject*>& items) const {
    const int along = direction == Horizontal ? 0 : 1;
    const int across = 1 - along;
    float thickness = 0;
    for (SceneObject* item : items)
        thickness = std::max(thickness, item->rect().size()[across]);
    std::vector<Rect> boxes;
    Vec2 corner;
    for (SceneObject* item : items) {
        const Vec2 size = item->rect().size();
        corner[across] = (thickness - size[across]) * Vec2(align.x, 1 - align.y)[across];
        boxes.push_back({corner, corner + size});
        // The gap after the last child lies outside its box, so it does not count in the extent.
        corner[along] += size[along] + spacing;
    }
    return boxes;
}

std::vector<Rect> GridLayout::measure(const std::vector<SceneObject*>& items) const {
    const int count = static_cast<int>(items.size());
    const Vec2 pitch = cellSize + spacing;
    // N cells have N - 1 gaps, hence the extra gap: 320 wide with cells of 100 and gaps of 10
    // gives 330 / 110 = 3. The 0.01 keeps rounding from losing a column.
    const int fitting = static_cast<int>((object().rect().size().x - 2 * padding.x + spacing.x + 0.01f) / pitch.x);
    const int perRow = std::max(std::min(columns > 0 ? columns : fitting, count), 1);
    std::vector<Rect> boxes;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Nonzero in the last row at most: 5 items in rows of 3 lack 1, and central alignment
        // moves that row half a pitch.
        const int lacking = std::max((row + 1) * perRow - count, 0);
        const Vec2 corner = pitch * Vec2(static_cast<float>(i % perRow) + static_cast<float>(lacking) * align.x, row);
        boxes.push_back({corner, corner + cellSize});
    }
    return boxes;
}
