#pragma once

#include "platform/core/Math.h"

/// Where things lie on the map, in world units. The screen shows 16 of them from top to bottom, and 9 or more across.
namespace MapLayout {

constexpr int SECTIONS = 5;
constexpr int EPISODES = 10;
constexpr int ISLANDS_PER_EPISODE = 3;

constexpr float FIRST_ISLAND_Y = 5.4f;
constexpr float ISLAND_PITCH = 8.6f;
/// From the middle of an episode's last island to the foot of its gate, and from there to the next island.
constexpr float GATE_RISE = 5.3f;
constexpr float GATE_GAP = 9.3f;
constexpr float EPISODE_PITCH = (ISLANDS_PER_EPISODE - 1) * ISLAND_PITCH + GATE_RISE + GATE_GAP;

/// Enough to give depth, and little enough for the map to stay under the finger.
constexpr float LEAN = 0.04f;

constexpr float islandY(int episode, int island) {
    return FIRST_ISLAND_Y + static_cast<float>(episode) * EPISODE_PITCH + static_cast<float>(island) * ISLAND_PITCH;
}

/// Of the gate after that episode; -1 gives the arch at the start.
constexpr float gateY(int episode) {
    return islandY(episode + 1, 0) - GATE_GAP;
}

/// Drawing orders in the default layer. The islands count down from ISLANDS.
namespace Order {
constexpr int BEHIND_ISLANDS = -10000;
constexpr int ISLANDS = 0;
constexpr int STEPS = 1;
constexpr int GATES = 2;
constexpr int HIDDEN_OBJECTS = 15;
constexpr int NEAR_CLOUDS = 16;
constexpr int AVATAR = 20;
} // namespace Order

} // namespace MapLayout
