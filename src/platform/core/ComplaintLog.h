#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

/// The complaints of a library that can say the same thing every few seconds for as long as the game runs. Each kind
/// goes to the log when it first comes, with its own time; its repeats are only counted, and the count is said at
/// the first repeat a minute later, then two minutes after that, then four, and so on. The log so grows with the
/// logarithm of the session's length, and the memory not at all.
class ComplaintLog {
public:
    using Clock = std::chrono::steady_clock;

    /// `source` begins every line, as in "sound system". Past `kinds` different texts, new ones are only counted.
    explicit ComplaintLog(std::string source, std::size_t kinds = 32);

    /// From any thread. It never waits for more than another complaint's bookkeeping and the writing of one line.
    void take(const std::string& complaint, Clock::time_point now = Clock::now());
    /// Says the repeats that are not said yet, as at the end of the session.
    void sayRest();

private:
    struct Kind {
        std::string text;
        Clock::time_point said;
        Clock::duration wait;
        long unsaid = 0;
    };

    /// The line for a repeat, and the kind's count begun anew.
    std::string repeats(Kind& kind) const;

    const std::string source_;
    const std::size_t most_;
    std::mutex guard_;
    std::vector<Kind> kinds_;
    /// The complaints of kinds past the first `most_` that are not said yet.
    long others_ = 0;
    bool full_ = false;
};
