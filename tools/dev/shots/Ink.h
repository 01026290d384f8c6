#pragma once

#include "platform/core/Math.h"

#include <optional>

class Text;

namespace Shots {

/// Where the letters of a label are on the screen.
struct Ink {
    Rect box;
    /// The height of a letter.
    float size;
};

/// As far as the shape of the text tells; none for a label with no letters.
std::optional<Ink> inkOf(const Text& label);

} // namespace Shots
