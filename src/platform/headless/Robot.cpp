/*
 * Drives the current engine frame by frame: input is pushed into its queue, then a step lets a
 * frame run with it. Whatever takes time ends up in step(), which moves the clock before the
 * frame. A tap by path first waits until its target is active, can be pressed and has nearly
 * stopped moving.
 */
#include "platform/headless/Robot.h"

#include "platform/desktop/Screenshot.h"
#include "platform/render/Painter.h"
#include "platform/render/Stage.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"

namespace {

class NoPainter final : public Painter {
    void begin(Color) override {}
    void setClip(const std::optional<Rect>&) override {}
    void drawTriangles(const SpriteInfo*, float, std::span<const Vertex>, Blend) override {}
    void drawGlyph(const GlyphShape&, const GlyphPlace&, Color) override {}
    void drawBlurredStill(int, Color) override {}
};

// Searches depth first, testing a child's name before what lies below it. An inactive child hides
// its whole subtree.
SceneObject* findActiveBelow(const SceneObject& parent, std::string_view name) {
    for (SceneObject* child : parent.children())
        if (SceneObject* found = !child->activeSelf()  ? nullptr
                                 : child->name == name ? child
                                                       : findActiveBelow(*child, name))
            return found;
    return nullptr;
}

// Resolves the path from its first name on: "A/B/C" finds A, then B at any depth below it, then C
// below B. Only the first match for each name is followed.
SceneObject* findActive(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return SceneObject::find(path);
    const SceneObject* parent = findActive(path.substr(0, slash));
    return parent ? findActiveBelow(*parent, path.substr(slash + 1)) : nullptr;
}

} // namespace

void Robot::step(int frames) {
    // Three frames add 16666 + 16667 + 16667 = 50000 microseconds, so rounding never builds up.
    for (int i = 0; i < frames; ++i) {
        // Sixty of these make exactly a second.
        machine_.clock.time += std::chrono::microseconds(Time::frameCount() % 3 == 0 ? 16666 : 16667);
        if (beforeFrame)
            beforeFrame();
        Engine::current().step();
        if (afterFrame)
            afterFrame();
    }
}

void Robot::wait(float duration) {
    step(math::roundToInt(duration * Time::framesPerSecond));
}

bool Robot::waitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first step and again after the last, so a limit of 0
    // tests once without stepping.
    for (int left = math::roundToInt(limit * Time::framesPerSecond); !condition(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

void Robot::press(Vec2 point) {
    Engine::current().pushPointer(point, true);
    step();
}

void Robot::release(Vec2 point) {
    Engine::current().pushPointer(point, false);
    step();
}

void Robot::tap(Vec2 point) {
    press(point);
    release(point);
}

void Robot::drag(Vec2 from, Vec2 to, int frames) {
    // Both ends are pressed: 6 frames make 7 presses, and the release takes an eighth step.
    // `frames` must be above 0, as it is the divisor.
    for (int i = 0; i <= frames; ++i)
        press(math::lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    release(to);
}

void Robot::hitKey(Key key) {
    for (const bool down : {true, false}) {
        Engine::current().pushKey(key, down);
        step();
    }
}

void Robot::tap(const SceneObject& object) {
    tap(middleOf(object));
}

bool Robot::tap(std::string_view path, float limit) {
    // Like a person, it waits for a window that is flying in to slow down.
    std::optional<Vec2> seenAt;
    // Compares the middle with that of the frame before, so even a still object needs one step.
    // Losing the target clears `seenAt`, and the comparison starts over.
    const auto isSteady = [&] {
        const SceneObject* object = findTappable(path);
        const auto before = std::exchange(seenAt, object ? std::optional(middleOf(*object)) : std::nullopt);
        return before && seenAt && glm::distance(*before, *seenAt) < 2;
    };
    if (!waitUntil(isSteady, limit))
        return false;
    tap(*seenAt);
    return true;
}

SceneObject* Robot::findTappable(std::string_view path) {
    SceneObject* object = findActive(path);
    return object && isTappable(*object) ? object : nullptr;
}

bool Robot::isTappable(const SceneObject& object) {
    if (!Rect{{}, Screen::size()}.contains(middleOf(object)))
        return false;
    const Control* control = object.get<Control>();
    // An object without a control passes here, while a control that cannot be used now is refused.
    if (!control || !control->isInteractable())
        return !control;
    // The topmost graphic may be a part of the control, such as a label, so the control is looked
    // for from there upwards.
    const Graphic* hit = Stage::graphicAt(middleOf(object));
    // A control in the world hears the finger through its collider, wherever the interface does not.
    return hit ? hit->object().getInParents<Control>() == control : object.get<Collider>() != nullptr;
}

Vec2 Robot::middleOf(const SceneObject& object) {
    return object.findRect() ? object.findRect()->screenRect().center() : object.screenPosition();
}

void Robot::screenshot(const std::filesystem::path& file, int height) {
    // The width follows the height in the screen's proportions; adding half the divisor rounds to
    // the nearest pixel.
    saveScreenshot(file, (Screen::width() * height + Screen::HEIGHT / 2) / Screen::HEIGHT, height);
}

void Robot::drawNowhere() {
    NoPainter painter;
    Engine::current().draw(painter);
}
