/*
 * Opens the log twice on one temporary file while standard error is captured, then compares what
 * the file and the terminal each received. The file must hold the second start's messages and
 * nothing older.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

std::string contentsOf(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST(LogTest, TheFileTakesEveryMessageAnewAtEachStartAndTheTerminalOnlyTheErrors) {
    const auto path = std::filesystem::temp_directory_path() / fmt::format("match3-log-{}.log", getpid());
    // An old line is put there first, so appending instead of truncating would show below. It also
    // makes the path a regular file, which is why opening game.log beneath it has to fail.
    std::ofstream(path) << "a line of the run before\n";
    EXPECT_FALSE(Log::toFile((path / "game.log").string()));

    Log::setLevel(Log::Level::Info);
    testing::internal::CaptureStderr();
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(Log::toFile(path.string()));
        Log::info("the {} start", start);
        Log::warning("a file that a new player cannot have yet");
        Log::error("a save that failed");
    }
    const std::string terminal = testing::internal::GetCapturedStderr();
    // The level is set through a static call, so Info would otherwise stay in force for tests that
    // run later in the process.
    Log::setLevel(Log::Level::Warning);

    const std::string file = contentsOf(path);
    EXPECT_EQ(file.find("run before"), std::string::npos);
    EXPECT_EQ(file.find("the 0 start"), std::string::npos);
    EXPECT_NE(file.find("the 1 start"), std::string::npos);
    EXPECT_NE(file.find("warning: a file that a new player"), std::string::npos);
    EXPECT_NE(file.find("error: a save that failed"), std::string::npos);
    EXPECT_EQ(terminal.find("a file that a new player"), std::string::npos);
    EXPECT_NE(terminal.find("a save that failed"), std::string::npos);
    // The mask drops the set-id and sticky bits; what is left must be exactly 0600.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::remove(path);
}

} // namespace
