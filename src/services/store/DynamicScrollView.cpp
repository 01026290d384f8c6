#include "services/store/DynamicScrollView.h"

namespace {
constexpr float CONTENT_MARGIN = 20;
}

void DynamicScrollView::InitializeList(const PackageList& packs) {
    for (const Ref<SceneObject>& cell : std::exchange(cells, {}))
        cell->destroy();
    for (const PackagePtr& pack : packs) {
        ScrollItem& cell = item(gridLayout->object());
        cell.buttonClicked = buttonClicked;
        cell.Init(*pack);
        // A catalogue with a gap in its sort values must still buy the pack that a cell shows.
        cell.id = static_cast<int>(cells.size());
        cells.emplace_back(cell.object());
        cell.object().name = fmt::format("Pack{}", cells.size());
    }
    SetContentHeight();
}

void DynamicScrollView::SetContentHeight() {
    const auto count = static_cast<float>(cells.size());
    const float spacing = gridLayout->spacing.y;
    RectTransform& content = scrollContent->rect();
    if (RecalculateGridSizeY) {
        // No cell has a height to fit.
        if (count > 0)
            gridLayout->cellSize.y = std::min(maxCellHeight, (content.size().y - spacing) / count);
    } else {
        // An empty list shrinks to its margin, never below nothing.
        content.sizeDelta.y = std::max(0.f, spacing * (count - 1) + gridLayout->cellSize.y * count + CONTENT_MARGIN);
        scrollRect->scrollTo(0);
    }
}
