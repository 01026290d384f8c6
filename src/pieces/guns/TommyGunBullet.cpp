/*
 * Flies a bullet token along the plan it was made with. Recycle resets and hides it, SwitchON
 * shows it at its start once the delay is over, and update moves it until it is within 0.1 of its
 * end, where SwitchOff hides it and schedules its kill.
 */
#include "pieces/guns/TommyGunBullet.h"

#include "board/PlayField.h"
#include "board/TokenFactory.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/motion/Approach.h"
#include "pieces/views/PieceViews.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/screen/AspectRatioUtil.h"

namespace {
constexpr float DEFAULT_LERP_TIME = 5;
constexpr float DEFAULT_START_Z = 0.5f;
} // namespace

void TommyGunBullet::MakeBullet(PlayField& board, int shotColor, const TokenParams& flight) {
    // A colour outside the range, such as -1, is replaced by white.
    const bool hasColor = shotColor >= 0 && shotColor < TokensColors::COUNT;
    board.tokenFactory->MakeElementFromObject({.type = TokenTypes::TOMMY_GUN_BULLET,
                                               .playField = &board,
                                               .color = hasColor ? shotColor : TokensColors::WHITE,
                                               .param = flight});
}

void TommyGunBullet::Recycle(const RecycleParams& recycleParams) {
    SetPlayField(recycleParams.playField);
    flightPlan = recycleParams.param;
    lerpTime = flightPlan.lerpTime.value_or(DEFAULT_LERP_TIME);
    startZ = flightPlan.startZ.value_or(DEFAULT_START_Z);
    // Until SwitchON sets this, update leaves the waiting bullet alone.
    flying = false;
    currentLerpTime = 0;
    mainRenderer->sprite = tokenSprite(TokenTypes::TOMMY_GUN_BULLET, recycleParams.color);
    particles->color = EffectManager::GetEffectColor(recycleParams.color);
    object().setScale(AspectRatioUtil::isPhone ? 1 : 2);
    setAlpha(0);
    invoke(&TommyGunBullet::SwitchON, flightPlan.delay);
}

void TommyGunBullet::SwitchON() {
    // The elevation shifts the sprite, and it is the sprite that has to show at the start point.
    object().setPosition(flightPlan.startPosition);
    setZ(startZ);
    // If the start is at 3 and the sprite shows at 3.2, the object goes to 2 * 3 - 3.2 = 2.8,
    // which brings the sprite to 3. The elevation is set again because a whole position has just
    // been written.
    object().setPosition(2.f * flightPlan.startPosition - sprite->position());
    setZ(startZ);

    setAlpha(1);
    SetOverSortingLayer();
    flying = true;
    particles->play();
}

void TommyGunBullet::update() {
    if (!flying)
        return;
    currentLerpTime += Time::deltaTime;
    const float perc = approachShare(currentLerpTime, lerpTime, 0.3f);
    object().setPosition(math::lerp(object().position(), flightPlan.endPosition, perc));
    setZ(math::lerp(z(), flightPlan.endZ, perc));
    // The particles follow the sprite, which the elevation shifts away from the object's own
    // position.
    particles->object().setPosition(sprite->position());
    if (glm::distance(object().position(), flightPlan.endPosition) < 0.1f)
        SwitchOff();
}

void TommyGunBullet::SwitchOff() {
    // With this cleared, update cannot schedule the kill a second time.
    flying = false;
    setAlpha(0);
    KillWithDelay(1);
}

void TommyGunBullet::Kill() {
    // The particles run on after the sprite is hidden and stop only here.
    particles->stop();
    BasicToken::Kill();
}
