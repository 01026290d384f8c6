#pragma once

#include "platform/headless/HeadlessMachine.h"

#include <filesystem>

/// Plays the current engine through its real input queue, and moves the machine's clock with the frames.
class Robot {
public:
    explicit Robot(HeadlessMachine& machine) : machine_(machine) {}

    void step(int frames = 1);
    void wait(float duration);
    /// Steps until `condition` holds; false when it still does not after `limit` seconds of game time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float limit = 30);

    // Points are screen pixels. Each of these steps the frames that it takes.
    void press(Vec2 point);
    void release(Vec2 point);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, int frames = 6);
    void hitKey(Key key);

    /// Taps the middle of the object, whatever lies above it.
    void tap(const SceneObject& object);
    /// Waits until an object of that name is active and, if it is a control, can be pressed and is not covered; then
    /// taps it. "Menu/PlayButton" looks below another object. False when that never happens.
    [[nodiscard]] bool tap(std::string_view path, float limit = 30);
    /// The object that the call above would tap now, if any.
    static SceneObject* findTappable(std::string_view path);
    /// Whether the middle of an active object is on screen and, if it is a control, takes a press there.
    static bool isTappable(const SceneObject& object);
    /// In screen pixels.
    static Vec2 middleOf(const SceneObject& object);

    /// Draws the current frame into a PNG file of that height in pixels.
    static void screenshot(const std::filesystem::path& file, int height = 960);
    /// Draws the current frame nowhere, which is enough to find texts that leave their boxes.
    static void drawNowhere();

    std::function<void()> beforeFrame;
    /// Called after every frame.
    std::function<void()> afterFrame;

private:
    HeadlessMachine& machine_;
};
