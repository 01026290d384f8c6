#pragma once

#include "platform/io/FileSystem.h"

#include <map>

/// The player's files. Whenever the program stops, and whichever step fails, a change is there wholly or not at all.
class DataFolder {
public:
    /// File name to bytes.
    using Files = std::map<std::string, std::string>;

    /// Finishes a change that was cut short.
    explicit DataFolder(FileSystem& files);

    bool exists(const std::string& name);
    std::optional<std::string> read(const std::string& name);

    /// These skip a file whose bytes have not changed. On failure they log it, and the old contents stand.
    bool replace(const std::string& name, std::string bytes);
    bool replaceTogether(Files changes);

    bool remove(const std::string& name);
    /// Moves a damaged file out of the way, under a name that overwrites nothing.
    bool setAside(const std::string& name);
    /// Keeps a copy of a file that is about to lose an unreadable record.
    bool copyAside(const std::string& name);

private:
    bool writeAtomically(const std::string& name, std::string_view bytes);
    bool finishJournal();
    std::string freeNameFor(const std::string& name);

    FileSystem& files_;
    /// A change that the journal holds but the files do not yet.
    Files journal_;
};

DataFolder& dataFolder();
