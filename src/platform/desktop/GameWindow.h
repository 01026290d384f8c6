#pragma once

#include <memory>
#include <string>

class Engine;

/// The window, its input, and the loop that runs an engine in real time.
class GameWindow {
public:
    struct Size {
        int width = 0, height = 0;
    };

    /// An empty size picks one that suits the display. Throws when there is no display.
    GameWindow(const std::string& title, Size size);
    ~GameWindow();

    /// Shows a message in a window of its own until the player closes it, for a program that ends before its
    /// window opens. Nothing, without a display that someone sees.
    static void tell(const std::string& title, const std::string& message);

    /// The width of the logical screen for the window's present shape.
    int screenWidth() const;
    /// Until the window is closed, a signal ends the program or the game quits.
    void run(Engine& engine);
    /// Draws the current frame and waits until the graphics driver is done with it, for timing.
    void drawAndWait();
    /// Shows what was drawn.
    void show();

private:
    struct Parts;

    /// False when the program is to end.
    bool takeEvents(Engine& engine);
    bool isVisible() const;

    std::unique_ptr<Parts> parts_;
};
