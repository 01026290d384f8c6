#pragma once

#include "platform/scene/SceneObject.h"

namespace Korvane::CameraUtils {

/// Scrolls the map's camera under the finger, with inertia and a spring at both ends. The map leans away from the
/// viewer, and the camera keeps its distance from it.
class CameraParallaxScroll final : public Component {
public:
    /// Objects with this tag are laid on the leaning map.
    static constexpr const char* PARALLAX_TAG = "ParallaxObject";
    /// A drag of this many pixels moves the camera by one unit.
    static constexpr float PIXELS_PER_UNIT = 80;
    /// How fast the background passes, as a share of the map's speed.
    static constexpr float BACKGROUND_SPEED = 0.2f;

    /// Where the camera stands for that point: at most 2 beyond its limits, and at its distance from the map.
    Vec3 CalculatePosition(Vec2 point) const;
    void SetPosition(Vec2 point);
    /// The camera position that frames `target`, whatever the limits.
    Vec3 GetCameraPositionForTransform(const SceneObject& target) const;
    void SetParallaxObjectsPosition() const;

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

    float minY = 2.6f;
    float maxY = 16;
    float cameraDistance = 10;
    /// Depth for each unit of height.
    float parallaxFactor = 0;
    float bounceForce = 1;
    /// The length of the inertia, in seconds.
    float SmoothTime = 1;
    /// A child of the camera.
    Ref<SceneObject> background;

    /// The current or last touch was a drag, so it is no tap.
    bool cameraWasScrolled = false;

private:
    void BlockMap(bool block) { blocked = block; }
    void beginDrag();
    void drag();
    void coast();
    void springBack();

    bool blocked = false;
    bool touchDown = false;
    Vec3 startCameraPosition;
    Vec2 startMousePosition;
    float prevMove_ = 0;
    float _velocity = 0;
    bool _underInertia = false;
    float _time = 0;
};

} // namespace Korvane::CameraUtils

using Korvane::CameraUtils::CameraParallaxScroll;
