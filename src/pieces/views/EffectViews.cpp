/*
 * Assembles the longer-lived effects in code: it creates the scene objects, adds sprites, tubes,
 * particles and clips, and connects the parts to the component that drives them. The make
 * functions share small builders for tubes, star trails, beams and critters. The driving
 * components hold plain pointers into the tree built here, so those children must live as long as
 * the component uses them. The stripes tape and the pin are returned inactive, and the caller has
 * to switch them on.
 */
#include "pieces/views/EffectViews.h"

#include "pieces/effects/ColorBombPin.h"
#include "pieces/effects/Critter.h"
#include "pieces/effects/StripedMakerEffect.h"
#include "pieces/effects/StripesTapeEffect.h"
#include "pieces/effects/StripesTapeLine.h"
#include "pieces/effects/WaterTrailEffect.h"
#include "pieces/views/BurstViews.h"
#include "platform/motion/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TubeLine.h"
#include "shell/screen/AspectRatioUtil.h"
#include "shell/views/SortingLayer.h"

namespace {

constexpr int LAYER = SortingLayer::Effects;

TubeLine& addTube(SceneObject& parent, float radius) {
    auto& tube = parent.addChild("Tube").add<TubeLine>();
    tube.sprite = "fxTube";
    tube.radius = radius;
    // Order 1 keeps a tube behind the heads, which are added at 2 or higher.
    tube.setSorting(LAYER, 1);
    return tube;
}

/// Stars that stay behind a moving object.
ParticleSystem& addStarTrail(SceneObject& parent, float rate) {
    // With worldSpace on, stars already sent out keep their place while the parent moves on. No
    // duration is set here, so callers that want the trail to stop set one on the returned system.
    return addParticles(parent, {.sprites = {"fxStar"},
                                 .rate = rate,
                                 .lifetime = {0.3f, 0.5f},
                                 .size = {0.2f, 0.4f},
                                 .endScale = 0.2f,
                                 .speed = {0.2f, 1.2f},
                                 .area = {0.3f, 0.3f},
                                 .worldSpace = true});
}

/// The streak of light that runs ahead of a ribbon, at the pace of the sweep.
Renderer& addBeam(SceneObject& parent) {
    SpriteRenderer& beam = addSprite(parent, "fxBeam", LAYER);
    SpriteRenderer& core = addSprite(beam.object(), "fxBeam", LAYER);
    // The core is a child of the beam and takes part in its scaling, so it stays at 0.45 of the
    // beam's height throughout the sweep.
    core.object().localScale.y = 0.45f;
    beam.blend = core.blend = Blend::Additive;

    auto& animator = parent.add<Animator>();
    animator.defaultClip = "sweep";
    // The width grows linearly to keep an even pace, while the height shrinks and the opacity
    // falls to zero at 0.8 seconds, the end of the clip.
    animator.addClip("sweep", 0.8f)
        .scaleX(beam.object(), {{0, 0.3f}, {0.8f, 5.5f, Ease::Linear}})
        .scaleY(beam.object(), {{0, 1.8f}, {0.35f, 1.5f}, {0.8f, 0.2f}})
        .opacity(beam.object(), {{0, 1}, {0.4f, 0.9f}, {0.8f, 0}});
    // Only the outer beam is handed back, so the tape's tint list does not include the core.
    return beam;
}

Critter& addCritter(SceneObject& wheel, Color skin) {
    SceneObject& root = wheel.addChild("Critter");
    auto& critter = root.add<Critter>();
    critter.tube = &addTube(root, 0);
    critter.tube->color = skin;
    SpriteRenderer& head = addSprite(root, "fxCritterHead", LAYER, 2);
    head.color = skin;
    // The face and the star trail hang on the head and move with it, while the tube hangs on the
    // critter's root. The skin colour goes to the tube and the head, and the face is left
    // untinted.
    addSprite(head.object(), "fxCritterFace", LAYER, 2);
    addStarTrail(head.object(), 14);
    critter.head = &head.object();
    return critter;
}

} // namespace

float effectScale() {
    return AspectRatioUtil::isPhone ? 1 : 2;
}

void showAtHeight(SceneObject& figure, float height) {
    // Both the local position and the scale are overwritten, so the figure should be a child of
    // the object that carries the real place. A height of 2 lifts it by 0.44 and scales it to 1.3;
    // a height of 0 restores 0 and 1.
    figure.setLocalPosition({0, height * 0.22f, 0});
    figure.setScale(1 + height * 0.15f);
}

SceneObject& makeIlluminateEffect(float duration) {
    Assembly assembly;
    SceneObject& root = SceneObject::create("IlluminateEffect");
    SceneObject& halo = addSprite(root, "fxHalo", SortingLayer::Shadow, 1000).object();
    // The stars stop one second before the glow ends, which leaves the last of them, living up to
    // 0.8 seconds, time to fade. The duration therefore has to be longer than 1.
    addParticles(root, {.sprites = {"fxStar"},
                        .rate = 5,
                        .duration = duration - 1,
                        .lifetime = {0.5f, 0.8f},
                        .size = {0.18f, 0.34f},
                        .speed = {0.2f},
                        .direction = {90},
                        .area = {0.7f, 0.7f},
                        .fadeIn = 0.4f});

    auto& animator = root.add<Animator>();
    animator.defaultClip = "glow";
    // The halo pulses twice. For a duration of 4 the beat is 1: full at 0.5, down to 0.45 at 1.5,
    // full again at 2.5 and gone at 4.
    const float beat = duration / 4;
    animator.addClip("glow", duration)
        .opacity(halo, {{0, 0}, {beat / 2, 1}, {1.5f * beat, 0.45f}, {2.5f * beat, 1}, {duration, 0}})
        .scale(halo, {{0, 1.2f}, {beat / 2, 1, Ease::OutQuad}});
    return root;
}

SceneObject& makeDieExplosionParticles(SceneObject& parent) {
    ParticleSystem& sparks = addStarTrail(parent, 16);
    sparks.settings.duration = 0.6f;
    // This is the child that carries the particles, not the parent, so it can be handled apart
    // from the piece it trails.
    return sparks.object();
}

StripesTapeEffect& makeStripesTape() {
    Assembly assembly;
    SceneObject& root = SceneObject::create("StripesTape");
    // It is switched off before the beam's animator is added, so the sweep does not run until the
    // caller activates the tape.
    root.setActive(false);
    Renderer& beam = addBeam(root);

    SceneObject& head = root.addChild("TapeBase");
    SpriteRenderer& ball = addSprite(head, "fxRibbonHead", LAYER, 2);
    ball.object().setScale(1.4f);
    addStarTrail(head, 30).settings.duration = 1.5f;

    auto& line = root.add<StripesTapeLine>();
    line.tube = &addTube(root, 0.12f);
    line.lineEnd = &addTube(root, 0);
    // The end piece starts at the radius of the main tube, 0.12, and tapers to nothing. Change
    // both together, or a step shows where they join.
    line.lineEnd->radii = {0.12f, 0.04f, 0.03f, 0};
    line.targetTransform = &head;

    auto& tape = root.add<StripesTapeEffect>();
    tape.line = &line;
    tape.tapeBase = &head;
    // The swirl is a child of the ball and inherits its scale of 1.4. It is not in the tint list
    // below and keeps its own colours.
    tape.cylliner = &addSprite(ball.object(), "fxRibbonSwirl", LAYER, 3).object();
    tape.tinted = {&beam, &ball, line.tube, line.lineEnd};
    tape.maxXAmplitude = 0.14f;
    tape.startJumpSpeed = 0.08f;
    return tape;
}

ColorBombPin& makeColorBombPin(SceneObject& parent) {
    Assembly assembly;
    SceneObject& root = parent.addChild("ColorBombPin");
    root.setActive(false);
    auto& pin = root.add<ColorBombPin>();
    pin.figure = &root.addChild("Figure");
    // The offset and the scale of 0.8 sit on this inner object, so code that overwrites the
    // transform of the figure does not lose them.
    SceneObject& parts = pin.figure->addChild("Parts", {0, -0.1f, 0});
    parts.setScale(0.8f);
    addSprite(parts, "fxPinNeedle", LAYER, 4);
    pin.mesh = &addSprite(parts, "fxPinHead", LAYER, 4);
    addSprite(parts, "fxPinGloss", LAYER, 4);
    return pin;
}

StripedMakerEffect& makeStripedMakerWheel() {
    Assembly assembly;
    SceneObject& root = SceneObject::create("StripedMakerWheel");
    auto& wheel = root.add<StripedMakerEffect>();
    // One critter for each colour, all children of the wheel's root, so moving the root carries
    // them along.
    for (const int skin : {0x3fe3d0, 0xff6fb5, 0xffd521})
        wheel.critters.push_back(&addCritter(root, Color::hex(skin)));
    return wheel;
}

WaterTrailEffect& makeWaterTrail() {
    Assembly assembly;
    SceneObject& root = SceneObject::create("WaterTrail");
    auto& trail = root.add<WaterTrailEffect>();
    trail.figure = &root.addChild("Figure");
    // With playOnEnable off, activating the trail sends out nothing; the particles have to be
    // started explicitly.
    trail.particleSys = &addParticles(*trail.figure, {.sprites = {"fxBubble", "fxBubble", "fxStar"},
                                                      .colors = {Color::hex(0x8fe0ff), Color::hex(0xe4f9ff)},
                                                      .rate = 60,
                                                      .lifetime = {0.35f, 0.6f},
                                                      .size = {0.12f, 0.3f},
                                                      .endScale = 0.3f,
                                                      .speed = {0.2f, 0.8f},
                                                      .area = {0.2f, 0.2f},
                                                      .gravity = 2,
                                                      .worldSpace = true,
                                                      .playOnEnable = false});
    // It sets off from a button of the HUD.
    trail.particleSys->setSorting(SortingLayer::Hud, ABOVE_HUD);
    // One order above the bubbles, so the drop is drawn in front of its own trail.
    trail.drop = &addSprite(*trail.figure, "fxWaterDrop", SortingLayer::Hud, ABOVE_HUD + 1).object();
    return trail;
}
