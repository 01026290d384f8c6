#pragma once

struct SDL_Window;

/// Another program may destroy the window itself, where a window manager would ask to close it. X then reports every
/// later use of the window as an error, which by default ends the program at once. This takes those errors instead,
/// apart from the engine, whose names clash with those of X.
class WindowWatch {
public:
    WindowWatch() = default;
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;
    /// To be destroyed after the window and before the video: takes the errors that are still on their way.
    ~WindowWatch();

    /// From now on, errors about the window mark it as gone, and all errors after that are ignored.
    void watch(SDL_Window* window);
    /// The window should be treated as closed.
    static bool isGone();

private:
    void* display_ = nullptr;
};
