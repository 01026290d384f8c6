#pragma once

#include "platform/io/FileSystem.h"

#include <filesystem>
#include <stdexcept>

/// The data folder is held by another copy of the game.
class DataFolderInUse final : public std::runtime_error {
public:
    explicit DataFolderInUse(const std::filesystem::path& held);

    const std::filesystem::path folder;
};

/// A data folder on disk, held by this process alone.
class DiskFileSystem final : public FileSystem {
public:
    /// Makes the folder if needed. Throws when it cannot be written, or another copy of the game holds it.
    explicit DiskFileSystem(const std::filesystem::path& folder);
    DiskFileSystem(const DiskFileSystem&) = delete;
    ~DiskFileSystem() override;

    /// The game's folder under the user's XDG data folder.
    static std::filesystem::path defaultFolder();

    bool exists(const std::string& name) override;
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, std::string_view bytes) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override;
    bool sync() override;

private:
    int folder_ = -1;
};
