#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"

/// The one portrait screen that the game sees, in logical pixels, with the origin at the bottom left.
namespace Screen {

constexpr int HEIGHT = 1280;
constexpr int MIN_WIDTH = 720; ///< 9:16
constexpr int MAX_WIDTH = 853; ///< 2:3

int width();
inline int height() {
    return HEIGHT;
}
Vec2 size();

/// The width that suits a window of that shape.
int widthFor(int windowWidth, int windowHeight);

/// Raised at the start of the first frame at a new width, before anything updates. What was laid out for the screen
/// lays itself out again here, as it would at a start at this width.
Event<>& changed();

} // namespace Screen
