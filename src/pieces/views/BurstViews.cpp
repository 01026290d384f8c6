/*
 * Builds short bursts from a few shared layers: flashes, shards and stars, each a one-shot
 * particle system on a child object. The show functions place their root through makeBrief, which
 * also times its destruction, while makeSplash and makeBlast return a root that the caller has to
 * place and dispose of. Everything goes through addParticles, which other effects use as well.
 */
#include "pieces/views/BurstViews.h"

#include "pieces/views/EffectViews.h"
#include "platform/motion/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/views/SortingLayer.h"

namespace {

constexpr float CELL = 0.85f;
constexpr Color WHITE{};
constexpr Color GOLD = Color::hex(0xffe27a);

// Depth is flattened to 0, so only x and y of the position count. The 0.8 seconds must outlast the
// longest particle put under the root, at present a shard with up to 0.7, or the effect is cut off
// while still visible.
SceneObject& makeBrief(const char* name, Vec3 position) {
    SceneObject& root = SceneObject::create(name);
    root.setPosition({position.x, position.y, 0});
    root.setScale(effectScale());
    root.destroyAfter(0.8f);
    return root;
}

/// One sprite that swells and fades.
void addFlash(SceneObject& parent, const char* sprite, Color tint, float fromSize, float toSize, float lifetime) {
    // Particles take their final size as a factor of the first one, so fromSize must not be zero.
    // The wave of a pop, from 0.45 to 1.25, gets an endScale of about 2.8.
    addParticles(parent,
                 {.sprites = {sprite},
                  .colors = {tint},
                  .burst = 1,
                  .lifetime = {lifetime},
                  .size = {fromSize},
                  .endScale = toSize / fromSize,
                  .fadeOut = 0.7f},
                 Blend::Additive);
}

void addShards(SceneObject& parent, std::vector<Color> colors, int count, float speed) {
    // The given speed is the upper limit and half of it the lower, so 3.6 gives shards between 1.8
    // and 3.6.
    addParticles(parent, {.sprites = {"fxShard"},
                          .colors = std::move(colors),
                          .burst = count,
                          .lifetime = {0.45f, 0.7f},
                          .size = {0.22f, 0.4f},
                          .endScale = 0.5f,
                          .speed = {speed / 2, speed},
                          .rotation = {0, 360},
                          .spin = {-540, 540},
                          .area = {0.25f, 0.25f},
                          .gravity = 7,
                          .drag = 1.5f,
                          .fadeOut = 0.3f});
}

void addStars(SceneObject& parent, int count, float speed) {
    // White is listed twice, so an even pick gives two white stars for each gold one.
    addParticles(parent, {.sprites = {"fxStar"},
                          .colors = {WHITE, WHITE, GOLD},
                          .burst = count,
                          .lifetime = {0.35f, 0.65f},
                          .size = {0.25f, 0.48f},
                          .endScale = 0.2f,
                          .speed = {speed / 3, speed},
                          .spin = {-180, 180},
                          .area = {0.4f, 0.4f},
                          .drag = 3});
}

} // namespace

ParticleSystem& addParticles(SceneObject& parent, ParticleSettings settings, Blend blend) {
    // Each system gets a child of its own, so one root can carry several with different settings
    // and blends.
    auto& particles = parent.addChild("Particles").add<ParticleSystem>(std::move(settings), SortingLayer::Effects);
    particles.blend = blend;
    return particles;
}

void showPop(Vec3 position, Color tint) {
    SceneObject& root = makeBrief("Pop", position);
    addFlash(root, "fxGlow", tint, 1, 1.7f, 0.3f);
    addFlash(root, "fxWave", WHITE.withAlpha(0.6f), 0.45f, 1.25f, 0.25f);
    addShards(root, {tint}, 7, 3.6f);
    addStars(root, 3, 2.4f);
}

void showSpray(Vec3 position, Color tint) {
    // The directions fan out evenly around 90, and the gravity then pulls the droplets back down.
    addParticles(makeBrief("Spray", position), {.sprites = {"fxBubble"},
                                                .colors = {tint},
                                                .burst = 9,
                                                .lifetime = {0.4f, 0.65f},
                                                .size = {0.12f, 0.26f},
                                                .endScale = 0.4f,
                                                .speed = {1.2f, 2.8f},
                                                .direction = {10, 170},
                                                .area = {0.6f, 0.6f},
                                                .gravity = 8});
}

void showSparkle(Vec3 position) {
    SceneObject& root = makeBrief("Sparkle", position);
    addFlash(root, "fxGlow", GOLD, 1.2f, 2, 0.4f);
    addStars(root, 7, 3);
}

SceneObject& makeSplash(Color tint) {
    Assembly assembly;
    SceneObject& root = SceneObject::create("SpecRemoveEffect");
    SpriteRenderer& splash = addSprite(root, "fxSplash", SortingLayer::Effects);
    splash.color = tint;
    addStars(root, 4, 3);

    auto& animator = root.add<Animator>();
    animator.defaultClip = "burst";
    // Opacity holds until 0.15 seconds and reaches zero with the end of the clip, so the splash is
    // invisible once it has played, though its object remains.
    animator.addClip("burst", 0.5f)
        .scale(splash.object(), {{0, 0.25f}, {0.5f, 1.2f, Ease::OutQuart}})
        .angle(splash.object(), {{0, 0}, {0.5f, 25, Ease::OutQuad}})
        .opacity(splash.object(), {{0, 1}, {0.15f, 1}, {0.5f, 0}});
    return root;
}

SceneObject& makeBlast(Color tint, float radius) {
    // The radius in cells becomes a width in world units: 1.5 cells give 2.55, and the main glow
    // swells from that to 4.59. The other layers are fractions of the same width, so the whole
    // blast grows in proportion.
    const float across = 2 * radius * CELL;
    SceneObject& root = SceneObject::create("Blast");
    addFlash(root, "fxGlow", tint.withAlpha(0.75f), across, across * 1.8f, 0.55f);
    addFlash(root, "rays", GOLD.withAlpha(0.45f), across * 0.6f, across * 1.6f, 0.35f);
    addFlash(root, "fxGlow", WHITE.withAlpha(0.7f), across * 0.5f, across * 0.8f, 0.2f);
    addFlash(root, "fxWave", WHITE.withAlpha(0.75f), across * 0.3f, across * 1.35f, 0.35f);
    // Counts are cut down to whole particles: a radius of 1.25 gives 12 shards and 10 stars, with
    // top speeds of 5 and 6.25.
    addShards(root, {tint, GOLD, WHITE}, static_cast<int>(radius * 10), radius * 4);
    addStars(root, static_cast<int>(radius * 8), radius * 5);
    return root;
}
