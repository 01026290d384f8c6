/*
 * Small stateless helpers for ranges, random numbers, interpolation and a segment test. RandomInt
 * builds on Random and so shares its uneven odds at the ends.
 */
#include "services/util/AgeMath.h"

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace AgeMath {

bool inRange(float Num, float lRange, float uRange) {
    return lRange < Num && Num < uRange;
}

float getClosest(float arg, float Val1, float Val2) {
    return std::abs(arg - Val1) < std::abs(arg - Val2) ? Val1 : Val2;
}

float Random(float clow, float chigh) {
    // The rounding applies to the offset, not the sum: from 1 to 4, a random value of 0.4 gives
    // 1.2, then 1, and so 2.
    return std::nearbyint((chigh - clow) * ::Random::value()) + clow;
}

int RandomInt(int clow, int chigh) {
    return math::roundToInt(Random(static_cast<float>(clow), static_cast<float>(chigh)));
}

int RandomSint() {
    return ::Random::value() <= 0.5f ? -1 : 1;
}

bool aproxEqual(float Num, float aNum, float aprox) {
    return std::abs(aNum - Num) <= aprox;
}

float RemapVal(float val, float A, float B, float C, float D) {
    // A and B must differ, as their distance is the divisor. Values outside A..B are extrapolated:
    // 15 from 0..10 to 100..200 gives 250.
    return (val - A) * (D - C) / (B - A) + C;
}

float Lerp(float cx, float cy, float s) {
    return math::lerpUnclamped(cx, cy, s);
}

bool IsLinesCross(float x11, float y11, float x12, float y12, float x21, float y21, float x22, float y22) {
    // Zero when the directions are parallel or a segment has no length.
    const float d = (x12 - x11) * (y21 - y22) - (y12 - y11) * (x21 - x22);
    if (d == 0)
        return false;
    // How far along the first segment the two lines meet, as s is for the second; both must lie in
    // 0..1, ends included.
    const float t = ((x21 - x11) * (y21 - y22) - (y21 - y11) * (x21 - x22)) / d;
    const float s = ((x12 - x11) * (y21 - y11) - (y12 - y11) * (x21 - x11)) / d;
    return t >= 0 && t <= 1 && s >= 0 && s <= 1;
}

} // namespace AgeMath
