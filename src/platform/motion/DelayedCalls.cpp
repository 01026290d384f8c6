/*
 * Queues callbacks by due tick and runs them in that order, with calls due at the same tick in the
 * order they were scheduled.
 */
#include "platform/motion/DelayedCalls.h"

#include "platform/core/Time.h"

#include <cmath>

namespace {
constexpr int TICKS_PER_FRAME = 1000;
}

std::int64_t Ticks::now() {
    return std::int64_t{Time::frameCount()} * TICKS_PER_FRAME;
}

std::int64_t Ticks::after(float delay) {
    // Negative delays count as 0, and the cap keeps the rounded product within 64 bits.
    const double limited = delay > 0 ? std::min(delay, 1e9f) : 0;
    return now() + std::llround(limited * Time::framesPerSecond * TICKS_PER_FRAME);
}

void DelayedCalls::schedule(float delay, Call call) {
    calls_.emplace(std::pair(Ticks::after(delay), serial_++), std::move(call));
}

void DelayedCalls::cancelIf(const std::function<bool(const Call&)>& matches) {
    // Dropping a call may free a helper that cancels its own, so they go after the walk.
    std::vector<Call> cancelled;
    for (auto each = calls_.begin(); each != calls_.end();) {
        if (matches(each->second)) {
            cancelled.push_back(std::move(each->second));
            each = calls_.erase(each);
        } else {
            ++each;
        }
    }
}

void DelayedCalls::run() {
    // A callback that schedules with no delay gets the present tick but a serial number not below
    // the limit, so it waits for the next run.
    const std::pair limit(Ticks::now(), serial_);
    while (!calls_.empty() && calls_.begin()->first < limit)
        calls_.extract(calls_.begin()).mapped().callback();
}
