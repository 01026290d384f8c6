#pragma once

#include "platform/core/Json.h"

#include <span>

namespace Match3Core::Virtual::SaveManager {

/// Keeps JSON values as the files `name`.json of the data folder. A write that fails leaves the old file. The player's
/// own kinds, which no other place may hold, are kept twice: `name`.copy.json is written with each of them.
struct SaveManager {
    static bool Save(const std::string& fileName, const Json& data);
    /// Saves each member of `files` under its key: all of them take effect, or none.
    static bool SaveData(const Json& files);

    /// None when the file is missing. One that is not JSON is set aside, and is missing from then on.
    static std::optional<Json> Load(const std::string& fileName);
    /// An object from name to content, of the files that could be loaded.
    static Json LoadData(std::span<const char* const> filesNames);

    static bool HasSavedData(const std::string& dataName);
    /// Removes the copies too.
    static void RemoveFiles(std::span<const char* const> names);

    static bool IsKeptTwice(std::string_view dataName);
    static bool HasCopy(const std::string& dataName);
    /// None when the kind has no copy, or its copy is missing or not JSON; one that is not JSON is set aside.
    static std::optional<Json> LoadCopy(const std::string& fileName);
    /// Puts the copy's content in the place of a file that is damaged or missing, and keeps the damaged one aside.
    static bool RestoreFromCopy(const std::string& fileName, const Json& copy);
    /// Puts the file's content in the place of a copy that is damaged, and keeps the damaged one aside.
    static bool RestoreCopy(const std::string& fileName, const Json& file);
    /// Keeps a file and its copy aside as they are, both being damaged, and writes `content` to both.
    static bool Rejoin(const std::string& fileName, const Json& content);

    /// Moves a file that is of no use out of the way, and its copy with it.
    static void SetAside(const std::string& fileName);
    /// Keeps a copy of a file of which only a part could be read.
    static void CopyAside(const std::string& fileName);
};

} // namespace Match3Core::Virtual::SaveManager

using Match3Core::Virtual::SaveManager::SaveManager;
