/*
 * Runs coroutines as stacks, in which a routine waits below the one it awaits. Awaiting a Wait
 * stores when to go on, and awaiting a Routine pushes it. start runs a routine to its first wait
 * at once, and run later resumes those that are due. Stopping only sets a flag; the entry and its
 * coroutines go at the end of a run.
 */
#include "platform/motion/Routines.h"

#include "platform/motion/DelayedCalls.h"
#include "platform/motion/EraseReentrantly.h"

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
    state->wait = wait;
    // At least one tick ahead, so even a wait of 0 seconds can't come due in the frame that began
    // it.
    state->dueAt = std::max(Ticks::after(wait.seconds), Ticks::now() + 1);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    state->stack.push_back(std::move(inner));
    return {};
}

Wait seconds(float duration) {
    return {duration, false, {}};
}

Wait nextFrame() {
    return {};
}

Wait endOfFrame() {
    return {0, true, {}};
}

Wait until(std::function<bool()> condition) {
    return {0, false, std::move(condition)};
}

bool RoutineHandle::isRunning() const {
    const auto state = state_.lock();
    return state && state->isRunning();
}

void RoutineHandle::stop() {
    if (const auto state = state_.lock())
        state->stopped = true;
}

bool RoutineState::isDue(bool atEndOfFrame) const {
    // A wait belongs to one pass only: end-of-frame waits are skipped by the normal pass, and the
    // others by the end-of-frame pass.
    if (wait.endOfFrame || atEndOfFrame)
        return wait.endOfFrame && atEndOfFrame;
    return dueAt <= Ticks::now() && (!wait.condition || wait.condition());
}

void RoutineState::resume() {
    while (isRunning()) {
        const std::size_t depth = stack.size();
        const auto handle = stack.back().handle_;
        // await_transform writes through this pointer, so it must be set before the coroutine
        // runs.
        handle.promise().state = this;
        handle.resume();
        // A finished routine is popped and the one below goes on at once. A deeper stack means
        // that an inner routine was pushed and starts now. An unchanged depth means a wait, which
        // ends the loop.
        if (handle.done()) {
            stack.pop_back();
            stopped = stopped || stack.empty();
        } else if (stack.size() == depth) {
            return;
        }
    }
}

RoutineHandle Routines::start(Object& owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->stack.push_back(std::move(routine));
    running_.push_back(state);
    state->resume();
    return RoutineHandle(state);
}

void Routines::stopAll(const Object& owner) {
    for (const auto& state : running_)
        state->stopped = state->stopped || state->owner == &owner;
}

void Routines::run(bool atEndOfFrame) {
    // A routine may start others, which moves the list's storage, so the walk goes by index. The
    // newcomers have already run to their first wait and are left for the next pass.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        RoutineState& state = *running_[i];
        if (state.isRunning() && state.isDue(atEndOfFrame))
            state.resume();
    }
    eraseReentrantly(running_, [](const auto& state) { return !state->isRunning(); });
}
