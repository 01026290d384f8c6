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
        cells.emplace_back(cell.object());
        cell.object().name = fmt::format("Pack{}", cells.size());
    }
    if (!cells.empty())
        SetContentHeight();
}

void DynamicScrollView::SetContentHeight() {
    const auto count = static_cast<float>(cells.size());
    const float spacing = gridLayout->spacing.y;
    RectTransform& content = scrollContent->rect();
    if (RecalculateGridSizeY) {
        gridLayout->cellSize.y = std::min(maxCellHeight, (content.size().y - spacing) / count);
    } else {
        content.sizeDelta.y = spacing * (count - 1) + gridLayout->cellSize.y * count + CONTENT_MARGIN;
        scrollRect->scrollTo(0);
    }
}
