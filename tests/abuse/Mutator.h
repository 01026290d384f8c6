#pragma once

#include "platform/core/Json.h"
#include "platform/core/Random.h"

/// Damages files and replies by a seed: cuts them short, changes types, drops keys, and puts in extreme numbers, deep
/// nesting and bad UTF-8.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : chance_(seed) {}

    /// Most often a few values of a JSON text, so that its readers are reached; otherwise its bytes.
    void damage(const std::string& source, std::string& bytes);

    bool oneIn(int count) { return below(count) == 0; }
    int below(std::size_t count) { return chance_.range(0, static_cast<int>(count)); }

private:
    void damageBytes(const std::string& source, std::string& bytes);
    void damageValue(std::string path, Json& root);
    Json otherNumber(const Json& number);
    Json oddValue();

    RandomStream chance_;
};
