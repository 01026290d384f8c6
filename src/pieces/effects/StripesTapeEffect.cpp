#include "pieces/effects/StripesTapeEffect.h"

#include "level/LevelConfig.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/effects/StripesTapeLine.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"

namespace {
constexpr int pointCount = 15;
constexpr float speedLerpValue = 10;
constexpr float maxSpeed = 6;
constexpr float WIGGLE_FROM_SPEED = 3;
/// Degrees per frame of the swirl on the head.
constexpr float cyllinerRotateSpeed = 1;
/// How far from the board's middle the head is when its line starts to fade: a cell beyond the frame.
constexpr float FADE_FROM_CELLS = 5.5f;
} // namespace

void StripesTapeEffect::SetTapeColor(int color) {
    for (Renderer* renderer : tinted)
        renderer->color = EffectManager::GetMatreialColorsForColor(color)[0];
}

void StripesTapeEffect::Enable() {
    StartEffect();
    object().setActive(true);
}

void StripesTapeEffect::placeBack(Vec3 position) {
    object().setPosition(position);
    StartEffect();
}

void StripesTapeEffect::StartEffect() {
    tapeBase->setLocalPosition({0, 0, 0});
    tapeBase->setScale(1);
    line->Init(pointCount);
    goSpeed = targetZ = 0;
    jumpSpeed = 1.2f * startJumpSpeed;
    limit = Vec2(Camera::main().screenToWorld(Screen::size())) + Vec2(15, 10);
}

void StripesTapeEffect::update() {
    constexpr float dt = Time::deltaTime;
    jumpSpeed = targetZ > 0 ? startJumpSpeed : jumpSpeed - 0.5f * dt;
    targetZ -= jumpSpeed;

    const float phase = 2 * math::PI * Time::time();
    const float amplitude = goSpeed > WIGGLE_FROM_SPEED ? maxXAmplitude : 0;
    const float wiggle = amplitude * (std::sin(phase) - std::sin(phase - 2 * math::PI * dt));
    const Vec3 from = tapeBase->localPosition();
    tapeBase->setLocalPosition({from.x + dt * goSpeed, from.y + wiggle, targetZ});
    tapeBase->setAngle(glm::degrees(2 * std::atan(3 * wiggle)));
    // The head flattens along its flight and keeps its width.
    tapeBase->localScale = math::lerp(tapeBase->localScale, Vec3(0.5f, 1, 0.5f), 2 * dt);
    cylliner->setAngle(cylliner->angle() - cyllinerRotateSpeed);
    goSpeed = std::min(math::lerp(goSpeed, speedLerpValue, 3 * dt), maxSpeed);

    const Vec3 head = tapeBase->position();
    // The board's middle is the world's origin.
    if (std::abs(head.x) > FADE_FROM_CELLS * LevelConfig::TILE_WIDTH ||
        std::abs(head.y) > FADE_FROM_CELLS * LevelConfig::TILE_HEIGHT)
        line->FadeOut();
    if (std::abs(head.x) > limit.x || std::abs(head.y) > limit.y)
        object().destroy();
}
