/*
 * Runs the game frame by frame and gives the free functions of this layer one Engine to reach.
 * Each step takes input, announces a new width, polls the network, steps the world and saves the
 * settings, in that order. Setup and teardown both run the static resets, so that what they reset
 * does not carry over to the next engine.
 */
#include "platform/Engine.h"

#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/io/Audio.h"
#include "platform/io/Device.h"
#include "platform/io/Http.h"
#include "platform/io/WallClock.h"
#include "platform/render/Stage.h"
#include "platform/scene/InputQueue.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"

#include <stdexcept>

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(const Outside& machine, std::uint64_t seed, int width)
    : outside(machine), folder(machine.files), settings(folder), screenWidth(width), laidOutWidth_(width) {
    if (currentEngine)
        throw std::logic_error("an engine is running already");
    // Set before the world is made and the resets run, so that code they call can already use
    // current().
    currentEngine = this;
    input_ = std::make_unique<InputQueue>();
    world_ = std::make_unique<World>();
    StaticReset::runAll();
    Random::seed(seed);
}

Engine::~Engine() {
    // Objects are cleared while current() still answers, and the settings are saved late, so that
    // changes made during teardown are kept.
    world_->clear();
    outside.http.cancelAll();
    StaticReset::runAll();
    world_.reset();
    settings.save();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine)
        throw std::logic_error("no engine is running");
    return *currentEngine;
}

void Engine::step() {
    // A pause also stops the frame count, and with it Time::time(). Input stays queued.
    if (paused)
        return;
    ++frame;
    input_->beginFrame();
    // Stores the new width while comparing the old one, so a change is announced once, before the
    // world steps.
    if (std::exchange(laidOutWidth_, screenWidth) != screenWidth)
        screenChanged();
    outside.http.poll();
    world_->step();
    settings.save();
}

void Engine::draw(Painter& painter) const {
    Stage::draw(painter);
}

void Engine::pushPointer(Vec2 position, bool down) {
    input_->pushPointer(position, down);
}

void Engine::pushKey(Key key, bool down) {
    input_->pushKey(key, down);
}

long Time::frameCount() {
    return Engine::current().frame;
}

void Time::setPaused(bool paused) {
    Engine::current().paused = paused;
}

float Time::time() {
    // Counts frames, not real time: at 60 per second, frame 90 is 1.5 s.
    return static_cast<float>(frameCount()) / framesPerSecond;
}

int Screen::width() {
    return Engine::current().screenWidth;
}

Vec2 Screen::size() {
    return {width(), HEIGHT};
}

Event<>& Screen::changed() {
    return Engine::current().screenChanged;
}

int Screen::widthFor(int windowWidth, int windowHeight) {
    // A window twice as wide as it is high asks for 2 * HEIGHT before the clamp. A height of 0
    // counts as 1, which avoids a division by zero.
    return std::clamp(HEIGHT * windowWidth / std::max(windowHeight, 1), MIN_WIDTH, MAX_WIDTH);
}

WallClock& wallClock() {
    return Engine::current().outside.clock;
}

DataFolder& dataFolder() {
    return Engine::current().folder;
}

SettingsStore& settingsStore() {
    return Engine::current().settings;
}

HttpClient& http() {
    return Engine::current().outside.http;
}

AudioDevice& audioDevice() {
    return Engine::current().outside.audio;
}

Device& device() {
    return Engine::current().outside.device;
}

void App::quit() {
    Engine::current().quitRequested = true;
}
