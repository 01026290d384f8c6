/*
 * Converts between UTC times and fixed-width text; parsing relies on formatting to check its own
 * result.
 */
#include "platform/io/WallClock.h"

#include <fmt/core.h>

#include <cstdio>

std::string formatDateTime(DateTime time) {
    using namespace std::chrono;
    // floor rounds down before 1970 as well, so the time of day is never negative: one second
    // before the epoch gives 1969-12-31 23:59:59.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> parseDateTime(const std::string& text) {
    using namespace std::chrono;
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%4u-%2u-%2u %2u:%2u:%2u", &y, &m, &d, &hour, &minute, &second) != 6)
        return std::nullopt;
    const year_month_day date = year(static_cast<int>(y)) / month(m) / day(d);
    if (!date.ok())
        return std::nullopt;
    const DateTime time = sys_days(date) + hours(hour) + minutes(minute) + std::chrono::seconds(second);
    // sscanf also accepts missing zeros, trailing text and an hour of 24, which would run into the
    // next day. None of these formats back to the same text.
    return formatDateTime(time) == text ? std::optional(time) : std::nullopt;
}
