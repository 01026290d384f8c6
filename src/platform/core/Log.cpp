/*
 * Hands each message to the captures that exist and, from the threshold up, to one spdlog logger,
 * which starts with a sink for standard error and can gain a file. The _st sinks do no locking of
 * their own, so write() holds guard while it logs.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <mutex>

namespace Log {
namespace {

constexpr const char* PATTERN = "%T.%e %l: %v";

/// Libraries can complain on threads of their own.
std::mutex guard;
Level threshold = Level::Info;
std::vector<Capture*> captures;
spdlog::sink_ptr logFile;

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("match3", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern(PATTERN);
        // The logger lets everything from debug up through, because write() has already sifted by
        // `threshold`.
        made.set_level(spdlog::level::debug);
        return made;
    }();
    return instance;
}

} // namespace

void setLevel(Level level) {
    const std::scoped_lock lock(guard);
    threshold = level;
}

bool toFile(const std::string& path) {
    std::shared_ptr<spdlog::sinks::basic_file_sink_st> file;
    try {
        file = std::make_shared<spdlog::sinks::basic_file_sink_st>(path, true);
    } catch (const spdlog::spdlog_ex& failure) {
        logger().error("cannot write the log to {}: {}", path, failure.what());
        return false;
    }
    file->set_pattern(PATTERN);
    const std::scoped_lock lock(guard);
    std::error_code ignored;
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    auto& sinks = logger().sinks();
    // A second call replaces the file of the first. What remains in `sinks` after this is the
    // terminal, which the loop below limits to errors; the new file is added after the loop and so
    // keeps every level.
    std::erase(sinks, logFile);
    for (const spdlog::sink_ptr& terminal : sinks)
        terminal->set_level(spdlog::level::err);
    logFile = file;
    sinks.push_back(std::move(file));
    // A game that is killed keeps its log up to the last line.
    logger().flush_on(spdlog::level::debug);
    return true;
}

void write(Level level, const std::string& message) {
    const std::scoped_lock lock(guard);
    for (Capture* capture : captures)
        capture->lines.push_back(message);
    if (level >= threshold) {
        // Indexed by the value of Level, so both must keep the same order.
        constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                        spdlog::level::err, spdlog::level::off};
        // Passed as a string view, the message is plain text and not a format, so braces in it are
        // printed as they stand.
        logger().log(levels[static_cast<int>(level)], spdlog::string_view_t(message));
    }
}

Capture::Capture() {
    const std::scoped_lock lock(guard);
    // The list holds a plain pointer, which the destructor takes out again. Copying is deleted
    // because a copy would not be in the list.
    captures.push_back(this);
}

Capture::~Capture() {
    const std::scoped_lock lock(guard);
    std::erase(captures, this);
}

bool Capture::contains(std::string_view part) const {
    return std::ranges::any_of(lines, [part](const std::string& line) { return line.find(part) != std::string::npos; });
}

} // namespace Log
