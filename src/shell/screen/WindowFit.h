#pragma once

class SceneObject;

/// The two ways in which menus adapt to the screen.
namespace WindowFit {

/// A child of this name grows with its window.
constexpr const char* CONTENTS = "WindowContents";

/// On a 2:3 screen the window becomes 800 by 900. Answers whether it is such a screen.
bool enlargeOnWideScreen(SceneObject& window);
/// On a phone the background becomes a band that runs off both sides of the screen.
void stretchOnPhone(SceneObject& background, float width = 1400);

} // namespace WindowFit
