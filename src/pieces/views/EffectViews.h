#pragma once

#include "platform/scene/SceneObject.h"

class ColorBombPin;
class StripedMakerEffect;
class StripesTapeEffect;
class WaterTrailEffect;

/// The order on the HUD's layer of the effects that cross it.
inline constexpr int ABOVE_HUD = 100;

/// Effects are drawn twice as large on a tablet.
float effectScale();
/// The camera is flat, so what flies `height` above the board is drawn higher up and larger.
void showAtHeight(SceneObject& figure, float height);

/// The hint glow, which pulses and has faded after `duration`.
SceneObject& makeIlluminateEffect(float duration);
/// The sparks behind a blasted piece.
SceneObject& makeDieExplosionParticles(SceneObject& parent);
/// Inactive until it is enabled.
StripesTapeEffect& makeStripesTape();
/// Inactive until it is enabled.
ColorBombPin& makeColorBombPin(SceneObject& parent);
StripedMakerEffect& makeStripedMakerWheel();
WaterTrailEffect& makeWaterTrail();
