#pragma once

#include "platform/core/Event.h"
#include "platform/io/DataFolder.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/Input.h"

#include <cstdint>
#include <memory>

class AudioDevice;
class Device;
class Font;
class HttpClient;
class InputQueue;
class Painter;
class WallClock;
class World;

/// The machine, as a back end offers it.
struct Outside {
    WallClock& clock;
    FileSystem& files;
    HttpClient& http;
    AudioDevice& audio;
    Device& device;
    Font& font;
};

/// Runs the frames. There is one at a time, and the free functions of this layer reach it.
class Engine {
public:
    Engine(const Outside& machine, std::uint64_t seed, int width);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& current();

    /// One frame of 1/60 s.
    void step();
    void draw(Painter& painter) const;

    // Input waits in a queue; a frame takes at most one press or release.
    void pushPointer(Vec2 position, bool down);
    void pushKey(Key key, bool down);

    World& world() { return *world_; }
    InputQueue& input() { return *input_; }

    const Outside outside;
    DataFolder folder;
    SettingsStore settings;
    /// A back end may change it between frames.
    int screenWidth;
    Event<> screenChanged;
    long frame = 0;
    bool paused = false;
    bool quitRequested = false;

private:
    /// The width that the objects were last laid out for.
    int laidOutWidth_;
    std::unique_ptr<InputQueue> input_;
    std::unique_ptr<World> world_;
};
