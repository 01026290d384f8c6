/*
 * Helpers for building objects that lie in the world of the map and not on a screen canvas.
 */
#include "meta/map/views/MapParts.h"

#include "meta/camera/CameraParallaxScroll.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Input.h"

SceneObject& addOnMap(SceneObject& parent, std::string name, Vec2 position) {
    SceneObject& object = parent.addChild(std::move(name), Vec3(position, 0));
    object.tag = CameraParallaxScroll::PARALLAX_TAG;
    return object;
}

SceneObject& addPixelBox(SceneObject& parent, std::string name, Vec2 position) {
    SceneObject& box = parent.addChild(std::move(name), Vec3(position, 0));
    // Children can be laid out in pixels: PIXELS_PER_UNIT of them make one world unit.
    box.setScale(1 / Sprite::PIXELS_PER_UNIT);
    return box;
}

void setGraphicsOrder(const SceneObject& root, int order) {
    // All graphics found get the same order, which replaces any order they had among themselves.
    // Those added later are not covered.
    for (Graphic* graphic : root.getAllInChildren<Graphic>(true))
        graphic->sortingOrder = order;
}

Button& addWorldButton(SceneObject& object, Vec2 size) {
    Button* button = &object.add<Button>();
    auto& collider = object.add<Collider>(size);
    collider.onPress.add(button, [button] { button->onPointerDown(Input::pointerPosition()); });
    collider.onRelease.add(button, &Button::onPointerUp);
    // A drag that starts on the button scrolls the map and must not count as a click; press and
    // release are still passed on. The main camera is looked up at the click, and needs its
    // CameraParallaxScroll by then.
    collider.onClick.add(button, [button] {
        if (!Camera::main().object().get<CameraParallaxScroll>()->cameraWasScrolled)
            button->onPointerClick();
    });
    return *button;
}
