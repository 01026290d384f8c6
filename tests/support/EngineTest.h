#pragma once

#include "platform/core/Log.h"
#include "platform/headless/Robot.h"
#include "platform/scene/Screen.h"

#include <gtest/gtest.h>

/// A headless engine with an empty scene and none of the game's managers.
class EngineTest : public testing::Test {
protected:
    EngineTest() { relaunch(); }

    /// A new run on the same files and clock.
    void relaunch() {
        engine.reset();
        engine.emplace(machine.outside(), 1, Screen::MIN_WIDTH);
    }

    HeadlessMachine machine;
    std::optional<Engine> engine;
    Robot robot{machine};
};
