/*
 * Builds the object trees of the tommy guns and their bullets, and gives each component pointers
 * to the parts it works with. The guns are children of one carriage, so moving the carriage moves
 * them together. No clip is added here, and the particles do not start by themselves. Draw orders
 * count up from ABOVE_HUD: trail 100, muzzle burst and bullet 101, barrel 102, base 103.
 */
#include "pieces/views/GunViews.h"

#include "pieces/guns/TommyGun.h"
#include "pieces/guns/TommyGunBullet.h"
#include "pieces/guns/TommyGunController.h"
#include "pieces/views/BurstViews.h"
#include "pieces/views/EffectViews.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr int LAYER = SortingLayer::Hud;

TommyGun& addGun(SceneObject& carriage, Vec3 position) {
    SceneObject& root = carriage.addChild("TommyGun", position);
    root.setScale(0.85f);
    auto& gun = root.add<TommyGun>();
    gun.gunTransform = &addSprite(root, "gunBarrel", LAYER, ABOVE_HUD + 2, {0.35f, 0, 0}).object();
    addSprite(root, "gunBase", LAYER, ABOVE_HUD + 3);
    // A child of the barrel, so the muzzle turns with it. At rest it lies 0.35 + 0.9 = 1.25 along
    // x from the gun's centre, or about 1.06 in the carriage's units after the 0.85 scale.
    gun.bulletSpawnPlace = &gun.gunTransform->addChild("Muzzle", {0.9f, 0, 0});
    gun.particles = &addParticles(*gun.bulletSpawnPlace,
                                  {.sprites = {"fxStar", "fxShard", "fxBubble"},
                                   .colors = {Color::hex(0xffe27a), Color::hex(0xff7fbd), Color::hex(0x8fe0ff), {}},
                                   .burst = 16,
                                   .lifetime = {0.3f, 0.6f},
                                   .size = {0.15f, 0.34f},
                                   .endScale = 0.4f,
                                   .speed = {2, 6},
                                   .direction = {-35, 35},
                                   .spin = {-400, 400},
                                   .drag = 3,
                                   .playOnEnable = false});
    gun.particles->setSorting(LAYER, ABOVE_HUD + 1);
    return gun;
}

} // namespace

TommyGunController& makeTommyGuns() {
    Assembly assembly;
    SceneObject& root = SceneObject::create("TommyGuns");
    auto& controller = root.add<TommyGunController>();
    controller.carriage = &root.addChild("Carriage");
    for (const float y : {2.2f, 0.f, -2.2f})
        controller.guns.push_back(&addGun(*controller.carriage, {0, y, 0}));
    return controller;
}

TommyGunBullet& makeTommyGunBullet() {
    Assembly assembly;
    SceneObject& root = SceneObject::create("TommyGunBullet");
    auto& bullet = root.add<TommyGunBullet>();
    // World space leaves the particles where they were emitted, which draws a trail behind a
    // moving bullet.
    bullet.particles = &addParticles(root, {.sprites = {"fxStar", "fxGlow"},
                                            .rate = 70,
                                            .lifetime = {0.25f, 0.45f},
                                            .size = {0.25f, 0.5f},
                                            .endScale = 0.2f,
                                            .speed = {0, 0.5f},
                                            .worldSpace = true,
                                            .playOnEnable = false});
    bullet.particles->setSorting(LAYER, ABOVE_HUD);
    bullet.sprite = &root.addChild("Sprite");
    addSprite(*bullet.sprite, "fxGlow", LAYER, ABOVE_HUD + 1).blend = Blend::Additive;
    // Starts without a picture. The 1.3 scale applies to this child alone, so the glow beside it
    // keeps its size.
    bullet.mainRenderer = &addSprite(*bullet.sprite, {}, LAYER, ABOVE_HUD + 1);
    bullet.mainRenderer->object().setScale(1.3f);
    return bullet;
}
