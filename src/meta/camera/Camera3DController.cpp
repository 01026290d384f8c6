/*
 * Sets or clears the projection override of the camera on the same object, from the edge fields,
 * whenever UpdateCamera is called.
 */
#include "meta/camera/Camera3DController.h"

#include "platform/scene/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Korvane::CameraUtils {

void Camera3DController::UpdateCamera() {
    Camera& camera = *object().get<Camera>();
    if (useCustomProjectMaxtix)
        camera.customProjection = PerspectiveOffCenter(left, right, bottom, top, camera.nearPlane, camera.farPlane);
    else
        camera.customProjection.reset();
}

Mat4 Camera3DController::PerspectiveOffCenter(float leftEdge, float rightEdge, float bottomEdge, float topEdge,
                                              float nearPlane, float farPlane) {
    // The edges are measured on the near plane, so nearPlane changes the view angle too: a top of
    // 0.2 has slope 2 at near 0.1, but 1 at near 0.2.
    return glm::frustumRH_NO(leftEdge, rightEdge, bottomEdge, topEdge, nearPlane, farPlane);
}

} // namespace Korvane::CameraUtils
