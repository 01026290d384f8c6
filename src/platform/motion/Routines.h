#pragma once

#include "platform/core/Object.h"
#include "platform/motion/Routine.h"

#include <cstdint>
#include <vector>

struct RoutineState {
    bool isRunning() const { return !stopped && owner; }
    bool isDue(bool atEndOfFrame) const;
    /// Runs up to the next wait.
    void resume();

    Ref<Object> owner;
    /// The routine, and above it those that it awaits.
    std::vector<Routine> stack;
    Wait wait;
    std::int64_t dueAt = 0;
    bool stopped = false;
};

/// The routines that are under way.
class Routines {
public:
    RoutineHandle start(Object& owner, Routine routine);
    void stopAll(const Object& owner);
    void run(bool atEndOfFrame);

private:
    std::vector<std::shared_ptr<RoutineState>> running_;
};
