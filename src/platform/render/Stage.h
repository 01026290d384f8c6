#pragma once

#include "platform/render/Renderer.h"

#include <optional>

class Graphic;
class Painter;

/// The active renderers of this moment, from the back to the front.
class Stage {
public:
    static void draw(Painter& painter);
    /// The topmost graphic that stops the finger at a screen point.
    static const Graphic* graphicAt(Vec2 point);

    struct Drawn {
        const Renderer* renderer;
        /// Of the renderer's object and all above it.
        float opacity;
        std::optional<Rect> clip;
    };
    /// Everything in a frame's drawing order now, from the back to the front, what a cover of the whole screen hides
    /// included; for tools that look at a picture's parts.
    static std::vector<Drawn> drawnInOrder();

private:
    enum class Purpose { Drawing, Touching };

    /// Layer, order, nearness, and the number of the canvas or renderer in the hierarchy.
    using SortKey = std::tuple<int, int, long, int>;

    /// What an object takes over from its parent.
    struct Context {
        Mat4 matrix;
        float opacity = 1;
        const Camera* camera = nullptr;
        std::optional<Rect> clip;
        std::optional<SortKey> canvas;
    };

    struct Entry {
        SortKey key;
        const Renderer* renderer;
        Context context;
    };

    explicit Stage(Purpose purpose);
    static bool coversScreen(const Entry& entry);
    void visit(const SceneObject& object, Context context);
    SortKey nextKey(int layer, int order, const Context& context);

    Purpose purpose_;
    int serial_ = 0;
    std::vector<Entry> entries_;
    /// The camera of the last plane clip, and its matrix, which every piece that it sees would otherwise work out.
    const Camera* clipCamera_ = nullptr;
    Mat4 clipWorldToScreen_;
};
