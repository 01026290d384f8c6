/*
 * Keeps files in one folder, through a descriptor that is opened once and also carries the lock
 * against a second copy of the game. Names are resolved against that descriptor, after a check
 * that they are plain. To replace a file durably, write a new one, which flushes its bytes, rename
 * it over the old one, then sync the folder, which flushes the names.
 */
#include "platform/desktop/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace {

/// No name leads out of the folder.
bool isPlain(const std::string& name) {
    // The ban on a leading dot covers ".." as well as hidden files.
    return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos;
}

} // namespace

DataFolderInUse::DataFolderInUse(const std::filesystem::path& held)
    : std::runtime_error("cannot use the data folder " + held.string() + ": another copy of the game is running on it"),
      folder(held) {}

DiskFileSystem::DiskFileSystem(const std::filesystem::path& folder) {
    std::error_code error;
    // True only when the folder was made just now: one that already existed keeps its permissions.
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    // The destructor does not run when a constructor throws, so each way out closes the descriptor
    // itself.
    const auto refuse = [&](const std::string& why) {
        close(folder_);
        throw std::runtime_error("cannot use the data folder " + folder.string() + ": " + why);
    };
    folder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        refuse(error ? error.message() : std::strerror(errno));
    // The lock belongs to the open descriptor and ends when it closes, even after a crash. Only a
    // lock held elsewhere refuses the folder; a file system that cannot lock is accepted.
    if (flock(folder_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folder_);
        throw DataFolderInUse(folder);
    }
    // Opening a folder for reading succeeds on a read-only one too, so only making a file proves
    // that it can be written.
    const int probe = openat(folder_, "probe.tmp", O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (probe < 0)
        refuse(std::strerror(errno));
    close(probe);
    remove("probe.tmp");
}

DiskFileSystem::~DiskFileSystem() {
    close(folder_);
}

std::filesystem::path DiskFileSystem::defaultFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG rules ask, and HOME decides.
    if (data && data[0] == '/')
        return std::filesystem::path(data) / "bonbon-trail";
    const char* home = std::getenv("HOME");
    if (!home || !home[0])
        throw std::runtime_error("HOME is not set: name a data folder with --data-dir");
    return std::filesystem::path(home) / ".local/share/bonbon-trail";
}

bool DiskFileSystem::exists(const std::string& name) {
    return isPlain(name) && faccessat(folder_, name.c_str(), F_OK, 0) == 0;
}

std::optional<std::string> DiskFileSystem::read(const std::string& name) {
    const int file = isPlain(name) ? openat(folder_, name.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (file < 0)
        return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    ssize_t count = 0;
    while ((count = TEMP_FAILURE_RETRY(::read(file, block, sizeof block))) > 0)
        bytes.append(block, static_cast<std::size_t>(count));
    close(file);
    // Zero is the end of the file, so an empty file gives an empty string. After an error the part
    // already read is dropped.
    return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

bool DiskFileSystem::write(const std::string& name, std::string_view bytes) {
    // Made anew, so that it never keeps the permissions of a leftover.
    const int file =
        remove(name) ? openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR) : -1;
    if (file < 0)
        return false;
    while (!bytes.empty()) {
        // One call may take only part of the bytes; the loop goes on with the rest.
        const ssize_t count = TEMP_FAILURE_RETRY(::write(file, bytes.data(), bytes.size()));
        if (count <= 0)
            break;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    const bool written = bytes.empty() && fsync(file) == 0;
    return close(file) == 0 && written;
}

bool DiskFileSystem::rename(const std::string& from, const std::string& to) {
    return isPlain(from) && isPlain(to) && renameat(folder_, from.c_str(), folder_, to.c_str()) == 0;
}

bool DiskFileSystem::remove(const std::string& name) {
    // A file that is already missing counts as removed, which lets write() call this first for a
    // new name.
    return isPlain(name) && (unlinkat(folder_, name.c_str(), 0) == 0 || errno == ENOENT);
}

bool DiskFileSystem::sync() {
    // Some file systems cannot sync a folder, and need not.
    return fsync(folder_) == 0 || errno == EINVAL;
}
