#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

struct SpriteInfo {
    std::string name;
    /// In logical pixels.
    Vec2 size;
    /// Fractions, y up.
    Vec2 pivot;
    /// The nine-slice border.
    float left = 0, top = 0, right = 0, bottom = 0;
    /// The percentages at which it was rendered, ascending.
    std::vector<int> scales;
};

/// A picture by name, as cheap to copy as a pointer. The empty sprite draws nothing.
class Sprite {
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    Sprite() = default;
    /// A name that does not exist gives the empty sprite and is reported as a flaw.
    Sprite(const char* spriteName) : Sprite(std::string(spriteName)) {}
    Sprite(const std::string& spriteName);

    /// As above, for names that may well be absent.
    static Sprite find(const std::string& spriteName);

    explicit operator bool() const { return info_; }
    bool operator==(const Sprite&) const = default;

    const std::string& name() const;
    /// In logical pixels.
    Vec2 size() const { return info_ ? info_->size : Vec2(); }
    const SpriteInfo* info() const { return info_; }

private:
    const SpriteInfo* info_ = nullptr;
};
