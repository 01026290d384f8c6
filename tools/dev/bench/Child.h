#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Bench {

/// A process whose output is read. Each measurement gets its own, so that none inherits another's memory.
class Child {
public:
    /// Runs `body` in a copy of this process.
    explicit Child(const std::function<void()>& body);
    /// Runs a program that lies beside this one.
    Child(const std::string& program, std::vector<std::string> arguments);
    Child(const Child&) = delete;
    ~Child();

    /// The next line that holds `part`. Throws, with what it said, when it ends without one.
    std::string awaitLine(std::string_view part);
    /// Waits until `file`, which it writes, holds a line with `part`. Throws, with what it said, when it ends first.
    void awaitLineIn(const std::filesystem::path& file, std::string_view part);
    /// Waits for its end, and answers its peak memory.
    double peakMib();

private:
    pid_t process_ = 0;
    std::FILE* output_ = nullptr;
};

} // namespace Bench
