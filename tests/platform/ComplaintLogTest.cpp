/*
 * Feeds complaints to a ComplaintLog and reads back what reached the log through Log::Capture.
 * Time is passed in with each complaint, so a whole day is played through without waiting. The
 * tests balance the books: complaints sent must equal those written out plus those told in count
 * lines. sayRest() has to come last, as it writes the counts that are still owed.
 */
#include "platform/core/ComplaintLog.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = ComplaintLog::Clock;

constexpr const char* REPEATED = "conf.c:5180 _snd_config_evaluate: function snd_func_refer returned error";

/// The repeats that a count line tells, or 0 for a line without a count.
long countIn(const std::string& line) {
    // A single repeat is worded without a number, so it needs its own check.
    if (line.ends_with("(once more)"))
        return 1;
    long count = 0;
    const std::size_t open = line.rfind(" (");
    // The position is tested before it is used as an offset. sscanf answers 1 once the number has
    // been read, so a bracket that holds no number gives 0.
    return open != std::string::npos && std::sscanf(line.c_str() + open, " (%ld more times)", &count) == 1 ? count : 0;
}

TEST(ComplaintLog, ARepeatedComplaintIsSaidWhenItComesAndThenOnlyCountedAtWaitsThatDouble) {
    struct Session {
        const char* name;
        std::chrono::minutes length;
        /// When the lines about the repeated complaint are written, counted from its first.
        std::vector<std::chrono::minutes> written;
    };
    // The waits are 1, 2, 4, 8 minutes and so on, which puts the lines at 0, 1, 3, 7 and 15. Half
    // an hour ends just before the line due at 31, and a day of 1440 minutes before the one due at
    // 2047.
    const Session sessions[] = {
        {"a minute", 1min, {0min, 1min}},
        {"half an hour", 30min, {0min, 1min, 3min, 7min, 15min}},
        {"a day", 24h, {0min, 1min, 3min, 7min, 15min, 31min, 63min, 127min, 255min, 511min, 1023min}},
    };
    for (const Session& session : sessions) {
        SCOPED_TRACE(session.name);
        ComplaintLog complaints("sound system");
        Log::Capture log;
        std::vector<std::chrono::minutes> written;
        const Clock::time_point start{};
        long sent = 0;
        // The sound layer's pace without a card: the same complaint every 5 s, and once another.
        for (auto passed = 0s; passed <= session.length; passed += 5s, ++sent) {
            // The size is compared around this one call, so the other complaint, sent further
            // down, is not taken for a line about the repeated one.
            const std::size_t before = log.lines.size();
            complaints.take(REPEATED, start + passed);
            // The cast cuts off the seconds, so the times are compared in whole minutes.
            if (log.lines.size() > before)
                written.push_back(std::chrono::duration_cast<std::chrono::minutes>(passed));
            if (passed == 10s)
                complaints.take("pcm.c:2666 snd_pcm_open_noupdate: Unknown PCM default", start + passed);
        }
        EXPECT_EQ(written, session.written);
        EXPECT_EQ(log.lines.front(), std::string("sound system: ") + REPEATED);
        // The second kind comes at 10 s, before the first count line at one minute, and is
        // therefore the second line.
        EXPECT_EQ(log.lines.at(1), "sound system: pcm.c:2666 snd_pcm_open_noupdate: Unknown PCM default");

        const std::size_t duringPlay = log.lines.size();
        complaints.sayRest();
        // The second call must find nothing left to say.
        complaints.sayRest();
        EXPECT_LE(log.lines.size(), duringPlay + 1) << "only what was not said is said at the end, and only once";
        // Starts at 1 for the first line, which tells the complaint itself and has no count. In
        // the session of a minute 13 are sent, at 0 s to 60 s, so the count lines must add up to
        // 12.
        long told = 1;
        for (const std::string& line : log.lines) {
            if (line.find(REPEATED) != std::string::npos)
                told += countIn(line);
            else
                EXPECT_EQ(countIn(line), 0) << "a complaint that came once is not counted: " << line;
        }
        EXPECT_EQ(told, sent) << "every repeat is counted once";
    }
}

TEST(ComplaintLog, KindsPastItsLimitAreOnlyCountedSoThatChangingTextsCannotFillTheLog) {
    ComplaintLog complaints("sound system", 3);
    Log::Capture log;
    const Clock::time_point start{};
    // Each of the 500 texts comes twice, 500 s apart. Cards 0 to 2 fill the limit of three, and
    // card 3 brings the notice that further kinds are only counted. When cards 0 to 2 return, more
    // than a minute has passed, so their repeat is written at once.
    for (int second = 0; second < 1000; ++second)
        complaints.take(fmt::format("card {} went away", second % 500), start + std::chrono::seconds(second));
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "sound system: card 0 went away",
                             "sound system: card 1 went away",
                             "sound system: card 2 went away",
                             "sound system: more than 3 kinds of complaint, and those after them are only counted",
                             "sound system: card 0 went away (once more)",
                             "sound system: card 1 went away (once more)",
                             "sound system: card 2 went away (once more)",
                         }));
    log.lines.clear();
    complaints.sayRest();
    // Of 1000 complaints, the three known kinds account for 2 each, which leaves 994. Those three
    // have no repeats left to tell, so this is the only line.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"sound system: 994 complaints of the kinds past the first 3"}));
}

TEST(ComplaintLog, ComplaintsFromSeveralThreadsAreEachCountedOnce) {
    ComplaintLog complaints("sound system");
    Log::Capture log;
    const Clock::time_point start{};
    {
        // The inner block matters: a jthread joins when it is destroyed, so the four threads have
        // finished before sayRest() is called.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&complaints, start] {
                for (int repeat = 0; repeat < 500; ++repeat) {
                    // The same time is passed throughout, so no wait ever ends and no count line
                    // comes before sayRest().
                    complaints.take(REPEATED, start);
                    Log::write(Log::Level::Debug, "a line of the game's own");
                }
            });
        }
    }
    complaints.sayRest();
    ASSERT_EQ(std::ranges::count_if(log.lines,
                                    [](const std::string& line) { return line.find(REPEATED) != std::string::npos; }),
              2);
    // Four threads send 500 each. One of the 2000 is written as it comes and the other 1999 are
    // counted. With the 2000 debug lines that makes 2002 lines.
    EXPECT_EQ(countIn(log.lines.back()), 1999);
    EXPECT_EQ(log.lines.size(), 2002u);
}

} // namespace
