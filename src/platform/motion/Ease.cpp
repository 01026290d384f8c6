/*
 * Turns progress from 0 to 1 into eased progress. The curves are written in their "in" form, apart
 * from the elastic and the bounce, and the helpers out and inOut derive the other forms by
 * mirroring.
 */
#include "platform/motion/Ease.h"

#include "platform/core/Math.h"

namespace {

constexpr float OVERSHOOT = 1.70158f;

float sine(float t) {
    return 1 - std::cos(t * math::PI / 2);
}

template <int Power>
float power(float t) {
    return static_cast<float>(std::pow(t, Power));
}

float expo(float t) {
    // The formula alone would start at about 0.001, not at 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float circ(float t) {
    // Progress slightly past 1 would otherwise put a negative number under the root.
    return 1 - std::sqrt(std::max(0.f, 1 - t * t));
}

float back(float t) {
    // Dips below 0 before it rises: at 0.5 it is about -0.088.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float wideBack(float t) {
    return t * t * ((OVERSHOOT * 1.525f + 1) * t - OVERSHOOT * 1.525f);
}

float outBounce(float t) {
    const auto arc = [t](float centre, float height) {
        return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + height;
    };
    // The lowest of four parabolas is the one in force, which makes the bounces. At 1 the last one
    // gives exactly its height plus 0.015625, that is 1.
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

float out(float (*in)(float), float t) {
    // With the square, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

float inOut(float (*in)(float), float t) {
    // Each half runs the curve at double speed and half height: with the square, 0.25 gives 0.125
    // and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float evaluate(Ease ease, float t) {
    switch (ease) {
    // clang-format off
    case Ease::Linear:     return t;
    case Ease::InSine:     return sine(t);
    case Ease::OutSine:    return out(sine, t);
    case Ease::InOutSine:  return inOut(sine, t);
    case Ease::InQuad:     return power<2>(t);
    case Ease::OutQuad:    return out(power<2>, t);
    case Ease::InOutQuad:  return inOut(power<2>, t);
    case Ease::InCubic:    return power<3>(t);
    case Ease::OutCubic:   return out(power<3>, t);
    case Ease::InOutCubic: return inOut(power<3>, t);
    case Ease::InQuart:    return power<4>(t);
    case Ease::OutQuart:   return out(power<4>, t);
    case Ease::InOutQuart: return inOut(power<4>, t);
    case Ease::InExpo:     return expo(t);
    case Ease::OutExpo:    return out(expo, t);
    case Ease::InCirc:     return circ(t);
    case Ease::OutCirc:    return out(circ, t);
    case Ease::InBack:     return back(t);
    case Ease::OutBack:    return out(back, t);
    case Ease::InOutBack:  return inOut(wideBack, t);
    // At 1 the formula is still off by about 0.0005, so the end is set outright.
    case Ease::OutElastic: return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * math::PI / 0.3f);
    case Ease::OutBounce:  return outBounce(t);
        // clang-format on
    }
    return t;
}
