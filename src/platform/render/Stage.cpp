/*
 * Walks the tree from the world's roots, gathers the renderers that matter for one purpose along
 * with the camera, clip, opacity and matrix they inherit, and sorts them from back to front. Each
 * static query builds a fresh Stage, so nothing is kept between calls: drawing runs forwards from
 * the topmost full cover, hit testing runs backwards to the first graphic that stops the point.
 * Context goes down by value, so what one subtree changes does not reach its siblings.
 */
#include "platform/render/Stage.h"

#include "platform/render/Brush.h"
#include "platform/render/PlaneClip.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

/// Of a rectangle of the plane z = 0 that `matrix` takes to homogeneous screen pixels.
Rect screenRect(const Rect& rect, const Mat4& matrix) {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}) {
        const glm::vec4 screen = matrix * glm::vec4(corner, 0, 1);
        bounds = {glm::min(bounds.min, Vec2(screen) / screen.w), glm::max(bounds.max, Vec2(screen) / screen.w)};
    }
    return bounds;
}

} // namespace

Stage::Stage(Purpose purpose) : purpose_(purpose) {
    Context context;
    context.camera = &Camera::main();
    for (const auto& root : World::current().roots)
        visit(*root, context);
    // Graphics under one canvas share its key, so it takes a stable sort to keep them in visiting
    // order, a parent behind its children.
    std::ranges::stable_sort(entries_, {}, &Entry::key);
}

void Stage::draw(Painter& painter) {
    const Stage stage(Purpose::Drawing);
    painter.begin(Camera::main().backgroundColor);
    const Camera* camera = nullptr;
    Mat4 worldToScreen;
    const auto drawEntry = [&](const Entry& entry) {
        if (std::exchange(camera, entry.context.camera) != entry.context.camera)
            worldToScreen = camera->worldToScreenMatrix();
        painter.setClip(entry.context.clip);
        Brush brush(painter, worldToScreen, entry.context.matrix, entry.context.opacity, entry.renderer->blend);
        entry.renderer->draw(brush);
    };
    if (painter.hasBars()) {
        painter.beginBars();
        for (const Entry& entry : stage.entries_)
            if (entry.renderer->backdrop)
                drawEntry(entry);
        painter.endBars();
    }
    // What lies behind a cover is not drawn, and so loads no textures yet.
    const auto cover = std::find_if(stage.entries_.rbegin(), stage.entries_.rend(), coversScreen);
    // base() points one past the cover, so stepping back starts with the cover itself: for a cover
    // at index 2, base() is at 3.
    const auto first = cover == stage.entries_.rend() ? stage.entries_.begin() : cover.base() - 1;
    for (const Entry& entry : std::span(first, stage.entries_.end()))
        drawEntry(entry);
    painter.setClip(std::nullopt);
}

std::vector<Stage::Drawn> Stage::drawnInOrder() {
    const Stage stage(Purpose::Drawing);
    std::vector<Drawn> drawn;
    for (const Entry& entry : stage.entries_)
        drawn.push_back({entry.renderer, entry.context.opacity, entry.context.clip});
    return drawn;
}

const Graphic* Stage::graphicAt(Vec2 point) {
    const Stage stage(Purpose::Touching);
    for (auto entry = stage.entries_.rbegin(); entry != stage.entries_.rend(); ++entry) {
        const auto& graphic = static_cast<const Graphic&>(*entry->renderer);
        const Context& context = entry->context;
        // inverseTransformPoint puts a unit axis in place of a collapsed one, so without this test
        // an object scaled to nothing could still be hit.
        const bool collapsed = glm::length(context.matrix[0]) == 0 || glm::length(context.matrix[1]) == 0;
        if (!collapsed && (!context.clip || context.clip->contains(point)) &&
            graphic.stops(
                graphic.object().inverseTransformPoint(context.camera->screenToPlane(point, context.matrix[3].z))))
            return &graphic;
    }
    return nullptr;
}

bool Stage::coversScreen(const Entry& entry) {
    const auto* image = dynamic_cast<const Image*>(entry.renderer);
    if (!image || !image->solid || image->sprite || image->color.a * entry.context.opacity < 1 || entry.context.clip)
        return false;
    // Testing the centres of two opposite corner pixels forgives edges that fall just short: a box
    // from 0.3 to 719.7 still covers a width of 720.
    const Rect box = image->rect().screenRect();
    return box.contains(Vec2(0.5f)) && box.contains(Screen::size() - 0.5f);
}

void Stage::visit(const SceneObject& object, Context context) {
    const bool drawing = purpose_ == Purpose::Drawing;
    // Zero opacity takes an object and all below it out of drawing, but not out of the touch walk.
    context.opacity *= object.opacity;
    if (!object.activeSelf() || (drawing && context.opacity <= 0))
        return;
    if (const CanvasGroup* group = drawing ? nullptr : object.get<CanvasGroup>(); group && !group->blocksRaycasts)
        return;
    if (object.viewCamera)
        context.camera = object.viewCamera;
    // The matrix is still the parent's here, so the plane's rectangle lies in the parent's space,
    // and the clip holds for this object as well as for those below.
    if (const PlaneClip* plane = object.get<PlaneClip>(); plane && plane->enabled()) {
        if (std::exchange(clipCamera_, context.camera) != context.camera)
            clipWorldToScreen_ = context.camera->worldToScreenMatrix();
        const Rect box = screenRect(plane->rect, clipWorldToScreen_ * context.matrix);
        context.clip = context.clip ? context.clip->intersection(box) : box;
    }
    const Canvas* canvas = object.canvas_;
    // The outermost canvas starts over from its root matrix; a nested one finds `context.canvas`
    // already set and stays relative to its parent. The key below needs this matrix for its depth.
    context.matrix = canvas && !context.canvas ? canvas->rootMatrix() : context.matrix * object.localMatrix();
    if (drawing) {
        context.matrix[0] *= object.drawScale;
        context.matrix[1] *= object.drawScale;
    }
    if (canvas)
        context.canvas = nextKey(canvas->sortingLayer, canvas->sortingOrder, context);

    for (const auto& component : object.components_) {
        const auto* renderer =
            component->isActiveAndEnabled() ? dynamic_cast<const Renderer*>(component.get()) : nullptr;
        const auto* graphic = dynamic_cast<const Graphic*>(renderer);
        if (drawing ? renderer && renderer->color.a > 0 : graphic && graphic->raycastTarget) {
            const SortKey key = graphic && context.canvas
                                    ? *context.canvas
                                    : nextKey(renderer->sortingLayer, renderer->sortingOrder, context);
            entries_.push_back({key, renderer, context});
        }
    }

    // Comes after the object's own renderers were entered, so it clips the children and not the
    // object.
    if (object.findRect() && !object.children_.empty() && object.get<RectClip>()) {
        const Rect box = object.findRect()->screenRect();
        context.clip = context.clip ? context.clip->intersection(box) : box;
    }
    for (const auto& child : object.children_)
        visit(*child, context);
}

// Depth is negated so that what is farther along +z sorts first and ends up behind: z 10 gives
// -10000, which comes before the -2000 of z 2.
Stage::SortKey Stage::nextKey(int layer, int order, const Context& context) {
    // In thousandths, so that rounding noise does not shuffle things that stand in one plane.
    return {layer, order, -std::lround(context.matrix[3].z * 1000), serial_++};
}
