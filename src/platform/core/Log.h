#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace Log {

enum class Level { Debug, Info, Warning, Error, Off };

/// Messages below `level` are not printed.
void setLevel(Level level);
/// From now on the messages go to the file at `path`, which is begun anew, and the terminal shows only errors. When
/// the file cannot be written, everything stays on the terminal and false is returned.
bool toFile(const std::string& path);
/// From any thread.
void write(Level level, const std::string& message);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the messages of every level that are written while it exists.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    ~Capture();

    bool contains(std::string_view part) const;

    std::vector<std::string> lines;
};

} // namespace Log
