#pragma once

/// Game time, which moves in fixed steps. The calendar is in io/WallClock.h.
namespace Time {

constexpr int framesPerSecond = 60;
constexpr float deltaTime = 1.f / framesPerSecond;

/// Frames since the launch.
long frameCount();
/// Seconds since the launch.
float time();
/// Stops the frames, for as long as something outside covers the game.
void setPaused(bool paused);

} // namespace Time
