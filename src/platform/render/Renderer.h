#pragma once

#include "platform/scene/SceneObject.h"

class Brush;

enum class Blend { Normal, Additive };

/// Something that is drawn. Renderers and canvases sort by layer, then order, then from far to near, then by their
/// place in the hierarchy. An interface graphic under a canvas is drawn with that canvas instead.
class Renderer : public Component {
public:
    void setSorting(int layer, int order = 0) {
        sortingLayer = layer;
        sortingOrder = order;
    }

    virtual void draw(Brush& brush) const = 0;

    Color color;
    Blend blend = Blend::Normal;
    /// A scene's backdrop is drawn over the bars beside the screen too, dimmed.
    bool backdrop = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
};
