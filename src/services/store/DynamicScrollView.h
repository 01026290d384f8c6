#pragma once

#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "services/store/ScrollItem.h"

/// A vertical list with a cell for each pack. The cells are named "Pack1", "Pack2" and so on.
class DynamicScrollView final : public Component {
public:
    /// Replaces the cells.
    void InitializeList(const PackageList& packs);
    /// Fits the content to the cells, or the cells to the content, and scrolls to the top.
    void SetContentHeight();

    /// Fit the cells to the content's height, instead of the content to the cells.
    bool RecalculateGridSizeY = false;
    float maxCellHeight = 1000;
    Callback<int> buttonClicked;
    /// Builds an empty cell.
    std::function<ScrollItem&(SceneObject& parent)> item;
    Ref<GridLayout> gridLayout;
    Ref<SceneObject> scrollContent;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<SceneObject>> cells;
};
