#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The single steps on the files of the data folder. The game uses DataFolder, which makes them safe.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const std::string& name) = 0;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// Readable by the owner only, and on the disk when it returns.
    virtual bool write(const std::string& name, std::string_view bytes) = 0;
    /// Atomic; replaces `to`.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    /// True also when there was no such file.
    virtual bool remove(const std::string& name) = 0;
    /// Puts the renames and removals so far on the disk.
    virtual bool sync() = 0;
};
