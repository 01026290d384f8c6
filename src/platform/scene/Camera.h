#pragma once

#include "platform/scene/SceneObject.h"

#include <optional>

/// Looks along its object's +z. Everything is drawn through the main camera unless its `viewCamera` says otherwise.
class Camera final : public Component {
public:
    /// The newest camera made by addMain; without one, a default orthographic camera.
    static Camera& main();
    /// Creates the scene's "Main Camera" at (0, 0, -10).
    static Camera& addMain();

    /// The result's z is the distance in front of the camera.
    Vec3 worldToScreen(Vec3 world) const;
    /// The point under `screen` at `distance` in front of the camera.
    Vec3 screenToWorld(Vec2 screen, float distance = 0) const;
    /// The point under `screen` on the plane z = `planeZ`.
    Vec3 screenToPlane(Vec2 screen, float planeZ = 0) const;

    /// From the world to homogeneous screen pixels.
    Mat4 worldToScreenMatrix() const;

    bool orthographic = true;
    /// Half the height that it sees. The default shows 100 pixels to a unit.
    float orthographicSize = 6.4f;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// Replaces the camera's own projection: a standard frustum matrix, indexed [column][row].
    std::optional<Mat4> customProjection;
    Color backgroundColor = Color::hex(0x2b1450);

private:
    Mat4 viewToScreenMatrix() const;
};
