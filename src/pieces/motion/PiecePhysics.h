#pragma once

#include "level/LevelConfig.h"
#include "platform/core/Time.h"

/// The scale of hops and explosions, which follows the board's pace.
namespace PiecePhysics {
/// The speed that a piece gains downwards.
inline constexpr float GRAVITY_PER_FRAME = Time::deltaTime * LevelConfig::G * 2.5f / LevelConfig::animationDuration;
/// The world units that it covers at speed 1.
inline constexpr float TRAVEL_PER_FRAME = Time::deltaTime * 0.15f / LevelConfig::animationDuration / 10;
} // namespace PiecePhysics
