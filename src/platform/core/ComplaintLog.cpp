/*
 * Thins out repeated messages before they reach Log::write. take() looks a complaint up by its
 * exact text among the kinds kept so far and logs it, counts it or, once the table is full, adds
 * it to one shared count; sayRest() logs the counts that are left over. Both build their lines
 * while they hold guard_ and write them after letting it go.
 */
#include "platform/core/ComplaintLog.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace {

/// How long the first count of a kind's repeats waits; each count after it waits twice as long as the one before.
constexpr std::chrono::minutes FIRST_WAIT{1};

} // namespace

ComplaintLog::ComplaintLog(std::string source, std::size_t kinds) : source_(std::move(source)), most_(kinds) {
    kinds_.reserve(most_);
}

void ComplaintLog::take(const std::string& complaint, Clock::time_point now) {
    std::string line;
    {
        const std::scoped_lock lock(guard_);
        if (const auto known = std::ranges::find(kinds_, complaint, &Kind::text); known != kinds_.end()) {
            ++known->unsaid;
            // With the first line at 0:00, a repeat at 0:30 is only counted. One at 1:10 logs "(2
            // more times)" and doubles the wait to two minutes, so the next line comes at 3:10 at
            // the earliest.
            if (now - known->said < known->wait)
                return;
            line = repeats(*known);
            known->said = now;
            known->wait *= 2;
        } else if (kinds_.size() < most_) {
            kinds_.push_back({.text = complaint, .said = now, .wait = FIRST_WAIT});
            line = fmt::format("{}: {}", source_, complaint);
        } else {
            ++others_;
            // full_ stays set from here on, so this notice is logged once, while others_ goes on
            // counting, the complaint that set it off included.
            if (std::exchange(full_, true))
                return;
            line = fmt::format("{}: more than {} kinds of complaint, and those after them are only counted", source_,
                               most_);
        }
    }
    // Outside the lock: a complaint on another thread need not wait for the file.
    Log::write(Log::Level::Info, line);
}

void ComplaintLog::sayRest() {
    std::vector<std::string> lines;
    {
        const std::scoped_lock lock(guard_);
        for (Kind& kind : kinds_) {
            if (kind.unsaid > 0)
                lines.push_back(repeats(kind));
        }
        if (others_ > 0) {
            lines.push_back(fmt::format("{}: {} complaints of the kinds past the first {}", source_,
                                        std::exchange(others_, 0), most_));
        }
    }
    for (const std::string& line : lines)
        Log::write(Log::Level::Info, line);
}

std::string ComplaintLog::repeats(Kind& kind) const {
    const long count = std::exchange(kind.unsaid, 0);
    return count == 1 ? fmt::format("{}: {} (once more)", source_, kind.text)
                      : fmt::format("{}: {} ({} more times)", source_, kind.text, count);
}
