/*
 * Converts between the world and screen pixels through one view-to-screen matrix, rebuilt on each
 * call from the projection settings and the screen size. Nothing is cached, so changed settings
 * count at once. Code that converts many points does better to keep the result of
 * worldToScreenMatrix.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/Screen.h"
#include "platform/scene/World.h"

#include <glm/ext/matrix_clip_space.hpp>

Camera& Camera::main() {
    Camera* camera = World::current().mainCamera;
    return camera ? *camera : addMain();
}

Camera& Camera::addMain() {
    SceneObject& object = SceneObject::create("Main Camera");
    object.setLocalPosition({0, 0, -10});
    Camera& camera = object.add<Camera>();
    World::current().mainCamera = camera;
    return camera;
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    const Vec3 view = object().inverseTransformPoint(world);
    const glm::vec4 screen = viewToScreenMatrix() * glm::vec4(view, 1);
    return {Vec2(screen) / screen.w, view.z};
}

Vec3 Camera::screenToWorld(Vec2 screen, float distance) const {
    // Neither projection mixes x with y, so each is solved on its own.
    const Mat4 matrix = viewToScreenMatrix();
    const glm::vec4 onAxis = matrix * glm::vec4(0, 0, distance, 1);
    // Solves screen.x * w = matrix[0].x * x + onAxis.x for x, and y likewise. With the defaults on
    // a 720 by 1280 screen, x = 460 gives (460 - 360) / 100 = 1 unit.
    const Vec2 view = (screen * onAxis.w - Vec2(onAxis)) / Vec2(matrix[0].x, matrix[1].y);
    return object().transformPoint({view, distance});
}

Vec3 Camera::screenToPlane(Vec2 screen, float planeZ) const {
    // Two points under the same pixel give the ray, whether the projection is parallel or
    // perspective. From z = -10 with a ray of z = 10, the plane z = 0 is met at factor 1.
    const Vec3 near = screenToWorld(screen, 0);
    const Vec3 ray = screenToWorld(screen, 10) - near;
    return near + ray * ((planeZ - near.z) / ray.z);
}

Mat4 Camera::worldToScreenMatrix() const {
    return viewToScreenMatrix() * glm::inverse(object().worldMatrix());
}

Mat4 Camera::viewToScreenMatrix() const {
    const Vec2 half = Screen::size() / 2.f;
    const float aspect = half.x / half.y;
    const float width = orthographicSize * aspect;
    Mat4 projection = customProjection ? *customProjection
                      : orthographic
                          ? glm::ortho(-width, width, -orthographicSize, orthographicSize, nearPlane, farPlane)
                          : glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
    projection[2] *= -1; // those matrices look along -z
    Mat4 viewport;
    viewport[0].x = half.x;
    viewport[1].y = half.y;
    viewport[3] = {half, 0, 1};
    return viewport * projection;
}
