#pragma once

#include <chrono>
#include <optional>
#include <string>

/// UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

class WallClock {
public:
    virtual ~WallClock() = default;

    virtual DateTime now() const = 0;
    /// The device's time zone: local time less UTC.
    virtual std::chrono::minutes utcOffset() const = 0;
};

WallClock& wallClock();

/// "yyyy-MM-dd HH:mm:ss".
std::string formatDateTime(DateTime time);
std::optional<DateTime> parseDateTime(const std::string& text);
