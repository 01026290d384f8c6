/*
 * Bounces an island of the map and hands out the drawing orders of its parts from front to back.
 */
#include "meta/map/MapIslandController.h"

#include "platform/motion/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

void MapIslandController::AnimateOpen(OnComplete complete) {
    // Both heights come from the position stored in start, so repeated bounces do not shift the
    // island.
    Sequence(this)
        .append(tweenMoveY(object(), originPosition.y + 0.6f, 0.5f).ease(Ease::OutCubic))
        .append(tweenMoveY(object(), originPosition.y, 0.5f).ease(Ease::InCubic))
        .onComplete(std::move(complete));
}

int MapIslandController::SetSortingOrders(int startOrder) {
    // With a startOrder of 10 the graphics all get 9 and three sprites get 8, 7 and 6, so 5 is
    // returned.
    for (Graphic* graphic : object().getAllInChildren<Graphic>(true))
        graphic->sortingOrder = startOrder - 1;
    int order = startOrder - 2;
    for (SpriteRenderer* sprite : object().getAllInChildren<SpriteRenderer>(true))
        sprite->sortingOrder = order--;
    return order;
}
