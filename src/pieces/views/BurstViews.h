#pragma once

#include "platform/render/ParticleSystem.h"

// The short flashes and showers of the board.

/// A child of `parent` that sends out particles above the pieces.
ParticleSystem& addParticles(SceneObject& parent, ParticleSettings settings, Blend blend = Blend::Normal);

/// A piece breaks into shards. The effect ends by itself.
void showPop(Vec3 position, Color tint);
/// Droplets, for jelly and marmalade. The effect ends by itself.
void showSpray(Vec3 position, Color tint);
/// A few stars. The effect ends by itself.
void showSparkle(Vec3 position);

// These are new roots of the scene, which play whenever they become active.
SceneObject& makeSplash(Color tint);
/// `radius` is in cells.
SceneObject& makeBlast(Color tint, float radius);
