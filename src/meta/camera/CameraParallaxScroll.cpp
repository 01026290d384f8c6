#include "meta/camera/CameraParallaxScroll.h"

#include "platform/scene/Input.h"
#include "shell/EventManager.h"

namespace Korvane::CameraUtils {
namespace {

constexpr float OVERSCROLL = 2;
constexpr float DRAG_THRESHOLD = 0.1f;

} // namespace

Vec3 CameraParallaxScroll::CalculatePosition(Vec2 point) const {
    const float y = std::clamp(point.y, minY - OVERSCROLL, maxY + OVERSCROLL);
    return {point.x, y, y * parallaxFactor - cameraDistance};
}

void CameraParallaxScroll::SetPosition(Vec2 point) {
    object().setPosition(CalculatePosition(point));
}

Vec3 CameraParallaxScroll::GetCameraPositionForTransform(const SceneObject& target) const {
    const float y = target.position().y + 1;
    return {0, y, y * parallaxFactor - cameraDistance};
}

void CameraParallaxScroll::SetParallaxObjectsPosition() const {
    for (SceneObject* each : SceneObject::findAllWithTag(PARALLAX_TAG)) {
        const Vec3 position = each->position();
        each->setPosition({position.x, position.y, position.y * parallaxFactor});
    }
}

void CameraParallaxScroll::awake() {
    SetParallaxObjectsPosition();
    EventManager::BlockMap.add(this, &CameraParallaxScroll::BlockMap);
}

void CameraParallaxScroll::start() {
    SetPosition({0, 0});
}

void CameraParallaxScroll::update() {
    if (blocked) {
        cameraWasScrolled = touchDown = _underInertia = false;
        return;
    }
    // A press anywhere grips the map, on the HUD too: menus that cover the map block it.
    if (Input::pointerDown())
        beginDrag();
    if (Input::pointerHeld()) {
        // A finger that was already down when the map took presses again still holds it: it neither coasts nor
        // springs back.
        if (touchDown)
            drag();
        return;
    }
    if (touchDown) {
        touchDown = false;
        _underInertia = true;
        _time = 0;
    }
    coast();
    springBack();
}

void CameraParallaxScroll::lateUpdate() {
    if (background)
        background->setLocalPosition({0, object().position().y * -BACKGROUND_SPEED, background->localPosition().z});
}

void CameraParallaxScroll::beginDrag() {
    startCameraPosition = object().position();
    startMousePosition = Input::pointerPosition();
    touchDown = true;
    cameraWasScrolled = false;
    _underInertia = false;
    prevMove_ = 0;
}

void CameraParallaxScroll::drag() {
    const float move = (startMousePosition.y - Input::pointerPosition().y) / PIXELS_PER_UNIT;
    SetPosition({startCameraPosition.x, startCameraPosition.y + move});
    _velocity = move - prevMove_;
    prevMove_ = std::abs(prevMove_) < std::abs(move) ? math::lerp(prevMove_, move, 0.8f) : move;
    // The map moves with the finger, so a drag that comes back to its start would otherwise end as a tap.
    if (!cameraWasScrolled && glm::distance(object().position(), startCameraPosition) > DRAG_THRESHOLD) {
        cameraWasScrolled = true;
        // Nor does a drag that began on a HUD control press it.
        Input::cancelControlPress();
    }
}

void CameraParallaxScroll::coast() {
    _underInertia = _underInertia && _time <= SmoothTime;
    if (_underInertia) {
        SetPosition(Vec2(object().position()) + Vec2(0, _velocity));
        _velocity = math::lerp(_velocity, 0.f, _time);
        _time += Time::deltaTime;
    }
}

void CameraParallaxScroll::springBack() {
    const Vec2 position = object().position();
    if (position.y < minY || position.y > maxY) {
        _underInertia = false;
        _velocity = 0;
        SetPosition(math::lerp(position, Vec2(0, std::clamp(position.y, minY, maxY)), Time::deltaTime * bounceForce));
    }
}

} // namespace Korvane::CameraUtils
