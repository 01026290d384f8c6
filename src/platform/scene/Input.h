#pragma once

#include "platform/core/Math.h"

enum class Key { Back, E, I, L, M, R, W };

/// The finger and the keys, as they stand in this frame.
namespace Input {

/// Went down in this frame.
bool pointerDown();
/// Is down, the frame in which it went down included.
bool pointerHeld();
/// Went up in this frame.
bool pointerUp();
/// In screen pixels.
Vec2 pointerPosition();
/// Whether a graphic that takes input lies under the pointer.
bool isPointerOverUi();
/// The finger has become a drag of something else: the control it was pressed on lets go, and its lift clicks nothing.
void cancelControlPress();

bool keyDown(Key key);
bool keyUp(Key key);

} // namespace Input
