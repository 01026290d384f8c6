#pragma once

namespace Match3Core {

/// Fits the game to the shape of the screen.
class AspectRatioUtil {
public:
    /// Sets `isPhone` and switches to portrait.
    static void SetDefaultOrientationSetting();
    static void SetToPortrait();
    static void SetToLandscape();

    /// A phone with a 2:3 screen.
    static bool IsIphone4s();
    /// A 16:9 or 16:10 screen that is not known to be a phone's.
    static bool IsWidescreenLandscape();
    /// A 16:9 or 16:10 screen, whatever the phone flag says.
    static bool IsWidescreen();
    /// By the screen's diagonal; `isPhone` does not come from it.
    static bool IsPhone();

    /// Fits the main camera, and the level's perspective camera with it, to a board of that many cells. When the screen
    /// changes shape they are fitted again at once, as long as the main camera lives.
    static void SetupGameScreen(int boardWidth, int boardHeight, bool hasTopRow, bool animated);
    static float GetTutorialMaskSize();

    /// Chooses the phone layouts. False at launch, and true from the first orientation call on.
    static inline bool isPhone = false;
    /// As given to the last SetupGameScreen.
    static inline int fieldWidth = 0;
};

} // namespace Match3Core

using Match3Core::AspectRatioUtil;
