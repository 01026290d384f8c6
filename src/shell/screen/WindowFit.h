#pragma once

class Canvas;
class SceneObject;

/// The ways in which menus adapt to the screen. Each holds from the call on, as the screen changes shape, so a window
/// looks as it would after a start at the present shape.
namespace WindowFit {

/// A child of this name holds what a window shows.
constexpr const char* CONTENTS = "WindowContents";

/// On a 2:3 screen the window grows towards 800 by 900, keeping its shape, as far as the screen has room for it and
/// its ribbon and buttons beside the bars at the top and bottom. Answers whether it is such a screen.
bool enlargeOnWideScreen(SceneObject& window);
/// On a phone the background becomes a band that runs off both sides of the screen.
void stretchOnPhone(SceneObject& background, float width = 1400);
/// The scale of the menus is the one of the first start, before the phone flag was set: a return to the start screen
/// does not magnify them.
void scaleMenuCanvas(Canvas& canvas);

} // namespace WindowFit
