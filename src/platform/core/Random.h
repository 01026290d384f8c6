#pragma once

#include <cstdint>

/// The only source of chance in the game: a seed and an input script replay exactly.
namespace Random {

void seed(std::uint64_t value);

/// From `min` up to but not including `max`; `min` when that is empty.
int range(int min, int max);
/// Both ends included.
float range(float min, float max);
/// From 0 to 1, both included.
float value();

} // namespace Random

/// A separate stream of chance, for decoration and tools, so that they do not change what the game draws.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    int range(int min, int max);
    float range(float min, float max);

private:
    std::uint32_t next();

    std::uint64_t state_;
};
