#pragma once

#include "platform/core/Callback.h"

#include <cstdint>
#include <map>
#include <string>

/// The queue behind Component::invoke and delayCall.
class DelayedCalls {
public:
    struct Call {
        std::string name;
        OnComplete callback;
    };

    void schedule(float delay, Call call);
    void cancelIf(const std::function<bool(const Call&)>& matches);
    /// Runs those that are due and were scheduled before this call.
    void run();

private:
    /// By due time, then by serial number.
    std::map<std::pair<std::int64_t, std::uint64_t>, Call> calls_;
    std::uint64_t serial_ = 0;
};

/// Game time in whole ticks, so that 0.2 s is exactly twelve frames however it was rounded.
namespace Ticks {
std::int64_t now();
std::int64_t after(float delay);
} // namespace Ticks
