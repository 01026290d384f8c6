#pragma once

/// The share of the remaining way that a homing motion covers in one frame. It grows with the motion's age, and is
/// the whole way once it passes `snapAbove`, so the motion always arrives.
inline float approachShare(float age, float lerpTime, float snapAbove) {
    const float share = age / lerpTime;
    return share > snapAbove ? 1 : share;
}
