#pragma once

#include "platform/core/Math.h"

#include <optional>

#include <string>

class SceneObject;
class Text;

namespace Shots {

/// Below this a part is seen through, or fading in or out: a glow, rays.
constexpr float SEEN_THROUGH = 0.75f;

/// "Parent/Name", as the checks report a part.
std::string nameOf(const SceneObject& object);

/// Where the letters of a label are on the screen.
struct Ink {
    Rect box;
    /// The height of a letter.
    float size;
};

/// As far as the shape of the text tells; none for a label with no letters.
std::optional<Ink> inkOf(const Text& label);

} // namespace Shots
