#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

struct RoutineState;

/// What a routine waits for.
struct Wait {
    float seconds = 0;
    bool endOfFrame = false;
    std::function<bool()> condition;
};

/// A coroutine for Component::startRoutine. It can `co_await` the waits below, or another Routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(const Wait& wait);
        std::suspend_always await_transform(Routine&& inner);

        RoutineState* state = nullptr;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

private:
    friend struct RoutineState;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

/// At least until the next frame.
Wait seconds(float duration);
Wait nextFrame();
Wait endOfFrame();
/// Asks once a frame, from the next frame on.
Wait until(std::function<bool()> condition);

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool isRunning() const;
    void stop();

private:
    std::weak_ptr<RoutineState> state_;
};
