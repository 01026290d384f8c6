/*
 * Ties canvas units to screen pixels and to the world. The scale factor gives the size, and the
 * size gives the matrix that stretches the canvas over the main camera's view at a fixed distance.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"

Canvas& Canvas::create(std::string name, int layer, int order) {
    return addTo(SceneObject::create(std::move(name)), layer, order);
}

Canvas& Canvas::addTo(SceneObject& object, int layer, int order) {
    object.rect();
    return object.add<Canvas>(layer, order);
}

bool Canvas::isRoot() const {
    for (const SceneObject* above = object().parent(); above; above = above->parent())
        if (above->canvas_)
            return false;
    return true;
}

float Canvas::scaleFactor() const {
    if (!isRoot())
        return object().parent()->getInParents<Canvas>()->scaleFactor();
    // At 1 the exponent is 0 and a unit is one pixel; at 0 a screen twice MIN_WIDTH wide gives 2.
    return std::pow(Screen::size().x / Screen::MIN_WIDTH, 1 - matchWidthOrHeight);
}

Vec2 Canvas::size() const {
    return Screen::size() / scaleFactor();
}

Mat4 Canvas::rootMatrix() const {
    const Camera& camera = Camera::main();
    const float halfHeight = camera.orthographic
                                 ? camera.orthographicSize
                                 : DISTANCE_FROM_CAMERA * std::tan(glm::radians(camera.fieldOfView / 2));
    // World height of the view over canvas height: an orthographic size of 5 and 1280 units make a
    // unit 10/1280.
    Mat4 inFront(2 * halfHeight / size().y);
    inFront[3] = {0, 0, DISTANCE_FROM_CAMERA, 1};
    return camera.object().worldMatrix() * inFront;
}
