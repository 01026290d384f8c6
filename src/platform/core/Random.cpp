/*
 * Draws numbers from a 64-bit state that each call of next() moves on by one step. The functions
 * in Random share gameStream, so the order of their calls decides what each one gets.
 */
#include "platform/core/Random.h"

namespace {
RandomStream gameStream;
}

// SplitMix64.
std::uint32_t RandomStream::next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomStream::range(int min, int max) {
    // An empty range uses up no draw and leaves the state as it was.
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span: for range(0, 6) a draw of 0x80000000 gives 3. The span is
    // below 2^32, so the product fits in 64 bits.
    return static_cast<int>(min + static_cast<std::int64_t>(next() * span >> 32));
}

float RandomStream::range(float min, float max) {
    // The greatest 24-bit draw, which a float holds exactly; divided by itself it gives 1, so
    // `max` can be reached.
    constexpr float largest = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(next() >> 8) / largest);
}

namespace Random {

void seed(std::uint64_t value) {
    gameStream = RandomStream(value);
}

int range(int min, int max) {
    return gameStream.range(min, max);
}

float range(float min, float max) {
    return gameStream.range(min, max);
}

float value() {
    return gameStream.range(0.f, 1.f);
}

} // namespace Random
