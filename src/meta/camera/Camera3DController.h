#pragma once

#include "platform/scene/SceneObject.h"

namespace Korvane::CameraUtils {

/// Gives the camera on its object an off-centre perspective, for the board's effects.
class Camera3DController final : public Component {
public:
    void UpdateCamera();

    static Mat4 PerspectiveOffCenter(float leftEdge, float rightEdge, float bottomEdge, float topEdge, float nearPlane,
                                     float farPlane);
    /// Both cameras of a level share one world, so nothing needs converting.
    static Vec3 WorldPositionToCameraViewPort(Vec3 position) { return position; }

    // The frustum at the near plane.
    float left = -0.2f;
    float right = 0.2f;
    float top = 0.2f;
    float bottom = -0.2f;
    bool useCustomProjectMaxtix = false;
};

} // namespace Korvane::CameraUtils

using Korvane::CameraUtils::Camera3DController;
