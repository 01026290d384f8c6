/*
 * Makes effects, places them and schedules their start. Splashes and blasts share one helper that
 * hides them until their delay is over, while ribbons and pins wait for their own Enable. The
 * wheel, the guns and the water trail are returned, so the caller can steer them further. Only
 * pins are gathered in a container, because it is emptied whenever a scene has loaded.
 */
#include "pieces/effects/EffectManager.h"

#include "level/LevelConfig.h"
#include "pieces/effects/ColorBombPin.h"
#include "pieces/effects/StripedMakerEffect.h"
#include "pieces/effects/StripesTapeEffect.h"
#include "pieces/effects/WaterTrailEffect.h"
#include "pieces/guns/TommyGunController.h"
#include "pieces/tokens/StripedCandyDirection.h"
#include "pieces/views/BurstViews.h"
#include "pieces/views/EffectViews.h"
#include "pieces/views/GunViews.h"
#include "platform/scene/Scenes.h"
#include "services/sound/SoundManager.h"

namespace {

constexpr float GLOW_SECONDS = 3;
constexpr float BURST_SECONDS = 0.7f;
constexpr float BLAST_SECONDS = 1;

// The colour's number is its place in this list, and a number outside 0 to 5 becomes White. Colour
// 1 is thus looked up as "mainRed" and colour -1 as "mainWhite".
std::string colorName(int color) {
    constexpr const char* names[] = {"Green", "Red", "Orange", "Violet", "Blue", "Yellow"};
    return color >= 0 && color < static_cast<int>(std::size(names)) ? names[color] : "White";
}

void place(SceneObject& effect, Vec3 position) {
    effect.setPosition({position.x, position.y, 0});
    // Multiplying keeps the template's own proportions, but a second call on the same effect would
    // scale it twice.
    effect.localScale *= effectScale();
}

/// The wait belongs to the effect, so it ends with the scene.
void showLater(SceneObject& effect, Vec3 position, float delay, float lifetime) {
    place(effect, position);
    effect.setActive(false);
    delayCall(delay, {&effect, [&effect] { effect.setActive(true); }});
    // The lifetime is counted from now, so the delay is added to it: a splash with a delay of 0.5
    // shows from 0.5 to 1.2 seconds.
    effect.destroyAfter(delay + lifetime);
}

} // namespace

EffectManager& EffectManager::create() {
    SceneObject& root = SceneObject::create("EffectManager");
    root.makePersistent();
    return root.add<EffectManager>();
}

void EffectManager::awake() {
    effectsContainer = &object().addChild("EffectsContainer");
    // Pins that were in the air when a level was left must not fly on over the map.
    Scenes::loaded().add(this, [this] { effectsContainer->destroyChildren(); });
}

std::array<Color, 2> EffectManager::GetMatreialColorsForColor(int color) {
    return {LevelConfig::specialElementsColors.at("main" + colorName(color)),
            LevelConfig::specialElementsColors.at("additional" + colorName(color))};
}

Color EffectManager::GetEffectColor(int color) {
    return LevelConfig::specialEffectColors.at("main" + colorName(color));
}

void EffectManager::ShowIlluminateEffect(Vec3 position) {
    SceneObject& glow = makeIlluminateEffect(GLOW_SECONDS);
    place(glow, position);
    glow.destroyAfter(GLOW_SECONDS);
}

void EffectManager::AddStripedCandyTape(Vec3 position, int color, int direction, float delay) {
    // Vertical gives the angles 90 and -90, anything else 0 and -180. Each ribbon flies along its
    // own x axis, so the two always part in opposite directions.
    const float firstAngle = direction == StripedCandyDirection::VERTICAL ? 90 : 0;
    for (const float angle : {firstAngle, firstAngle - 180}) {
        StripesTapeEffect& tape = makeStripesTape();
        place(tape.object(), position);
        tape.object().setAngle(angle);
        tape.SetTapeColor(color);
        tape.invoke(&StripesTapeEffect::Enable, delay);
    }
}

void EffectManager::AddColorBombPin(Vec3 startPosition, Vec3 targetPosition, int color, float delay) {
    ColorBombPin& pin = makeColorBombPin(*effectsContainer);
    // What lasts of this is the position, since Enable starts the scale at 0 and grows it to the
    // effect scale.
    place(pin.object(), startPosition);
    pin.SetMaterialColor(color);
    pin.targetPosition = targetPosition;
    pin.invoke(&ColorBombPin::Enable, delay);
}

void EffectManager::AddSpecRemoveEffect(Vec3 position, int color, float delay) {
    showLater(makeSplash(GetEffectColor(color)), position, delay, BURST_SECONDS);
}

void EffectManager::AddBlastEffect(Vec3 position, int color, float radius, float delay) {
    showLater(makeBlast(GetEffectColor(color), radius), position, delay, BLAST_SECONDS);
}

StripedMakerEffect& EffectManager::AddStripedMakerEffect(Vec3 position) {
    playSound(SoundType::SNAKES_ACTIVATE);
    StripedMakerEffect& wheel = makeStripedMakerWheel();
    place(wheel.object(), position);
    return wheel;
}

TommyGunController& EffectManager::AddTommyGunEffect(const TommyGunSettings& settings) {
    TommyGunController& guns = makeTommyGuns();
    guns.Init(settings);
    return guns;
}

WaterTrailEffect& EffectManager::AddWaterTrailEffect(Vec3 startPosition, Vec3 targetPosition, float delay,
                                                     WaterTrailEffectComplete completeCallback) {
    WaterTrailEffect& trail = makeWaterTrail();
    place(trail.object(), startPosition);
    // This sets the position again, with the z of the start, so what remains of the placing is the
    // scale.
    trail.StartAnimation(startPosition, targetPosition, delay);
    // Setting the callback after the start is soon enough, as the trail calls it only from its
    // update on arrival.
    trail.onDispose = std::move(completeCallback);
    return trail;
}
