#pragma once

#include "platform/io/FileSystem.h"

#include <functional>
#include <map>

/// A data folder in memory, whose changing operations can be made to fail.
class MemoryFileSystem final : public FileSystem {
public:
    enum class Fault {
        /// That operation fails, a write after half of its bytes.
        Once,
        /// That operation and all after it fail: the disk is as a kill would leave it.
        FromThenOn,
    };

    /// `number` counts writes, renames, removals and syncs from now, the next being 0.
    void failOperation(int number, Fault fault);
    void heal();
    /// Whether the operation that was to fail has been reached.
    bool hasFailed() const { return failed_; }

    bool exists(const std::string& name) override;
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, std::string_view bytes) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override;
    bool sync() override;

    std::map<std::string, std::string> contents;
    /// Changing operations so far.
    int operations = 0;
    /// Called before each of them, when `contents` is what a kill at that moment would leave.
    std::function<void()> beforeOperation;

private:
    bool proceed();

    int failAt_ = -1;
    Fault fault_ = Fault::Once;
    bool failed_ = false;
};
