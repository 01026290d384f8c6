/*
 * Lets one monkey play for each seed from 0 up, with the log captured to show what led to a
 * failure.
 */
#include "journeys/Monkey.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int ACTIONS = 600;

/// For a long run: MONKEYS=1000 journeys_tests --gtest_filter='*Monkeys*'
int monkeyCount() {
    const char* count = std::getenv("MONKEYS");
    return count ? std::atoi(count) : 4;
}

/// What led to a failure.
std::string lastSteps(const Log::Capture& log) {
    constexpr std::size_t LINES = 60;
    constexpr std::size_t WIDTH = 110;
    std::string steps;
    // Of 200 lines it starts at 140, of 12 at 0; the minimum keeps the unsigned subtraction from
    // wrapping.
    for (std::size_t i = log.lines.size() - std::min(log.lines.size(), LINES); i < log.lines.size(); ++i) {
        steps += log.lines[i].substr(0, WIDTH) + "\n";
    }
    return steps;
}

using Monkeys = testing::TestWithParam<int>;

TEST_P(Monkeys, FindNoCrashNoDeadEndAndNoLoss) {
    const Log::Capture log;
    // Built after the capture, so its whole run is logged.
    Monkey monkey(GetParam());
    EXPECT_NO_THROW(monkey.play(ACTIONS)) << lastSteps(log);
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkeys, testing::Range(0, monkeyCount()));

} // namespace
