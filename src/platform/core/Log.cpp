#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace Log {
namespace {

Level threshold = Level::Info;
std::vector<Capture*> captures;

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("match3", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("%T.%e %l: %v");
        made.set_level(spdlog::level::debug);
        return made;
    }();
    return instance;
}

} // namespace

void setLevel(Level level) {
    threshold = level;
}

void write(Level level, const std::string& message) {
    for (Capture* capture : captures)
        capture->lines.push_back(message);
    if (level >= threshold) {
        constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                        spdlog::level::err, spdlog::level::off};
        logger().log(levels[static_cast<int>(level)], spdlog::string_view_t(message));
    }
}

Capture::Capture() {
    captures.push_back(this);
}

Capture::~Capture() {
    std::erase(captures, this);
}

bool Capture::contains(std::string_view part) const {
    return std::ranges::any_of(lines, [part](const std::string& line) { return line.find(part) != std::string::npos; });
}

} // namespace Log
