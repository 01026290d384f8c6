#include "journeys/Monkey.h"
#include "platform/core/Log.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace {

constexpr int ACTIONS = 600;

/// For a long run: MONKEY_SEED=N build/check/journeys_tests --gtest_filter='Monkey.*'
TEST(Monkey, AnySeed) {
    if (getenv("MLOG")) Log::setLevel(Log::Level::Debug);
    Monkey monkey(std::stoi(getenv("MONKEY_SEED")));
    try { monkey.play(ACTIONS); } catch (const std::exception& e) { if (getenv("MLOG")) Robot::screenshot("/tmp/j/shot.png", 640); FAIL() << "MONKEY " << e.what(); }
    fmt::print("SCREENS {}\n", fmt::join(monkey.screens, " "));
}

} // namespace
