/*
 * Writes, loads and repairs the JSON files of the data folder. Every write, repairs included, ends
 * in SaveData(), which gathers the files and their copies into one change that the folder makes as
 * a whole. The repairs first get the damaged file out of the way or duplicate it, and give up
 * without writing if that fails. Loading sets aside what is not JSON, so a later check finds the
 * file missing.
 */
#include "net/offline/SaveManager.h"

#include "net/Redaction.h"
#include "net/offline/DataType.h"
#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"

namespace Match3Core::Virtual::SaveManager {
namespace {

std::string fileOf(const std::string& name) {
    return name + ".json";
}

std::string copyOf(const std::string& name) {
    return name + ".copy.json";
}

/// The file's JSON; a file that is not JSON is set aside.
std::optional<Json> readJson(const std::string& file) {
    auto content = parseJson(dataFolder().read(file).value_or(""));
    if (!content) {
        Log::warning("{} is not JSON", file);
        dataFolder().setAside(file);
    }
    return content;
}

} // namespace

bool SaveManager::Save(const std::string& fileName, const Json& data) {
    return SaveData(Json::object({{fileName, data}}));
}

// Saving "boosters" and "levels" makes one change of three files: boosters.json,
// boosters.copy.json and levels.json.
bool SaveManager::SaveData(const Json& files) {
    DataFolder::Files changes;
    for (const auto& file : files.items()) {
        Log::debug("SaveManager.Save() {} to {}", redacted(file.value()), file.key());
        // One text serves both files, so a later difference between them means damage. The copy
        // has to take it first, as the next assignment moves it away.
        std::string text = toJsonText(file.value());
        if (IsKeptTwice(file.key()))
            changes[copyOf(file.key())] = text;
        changes[fileOf(file.key())] = std::move(text);
    }
    if (dataFolder().replaceTogether(std::move(changes)))
        return true;
    // The names come from `files` because `changes` has been moved from.
    for (const auto& file : files.items())
        Log::error("Ошибка сохранения файла {}: the data folder refused the change", file.key());
    return false;
}

std::optional<Json> SaveManager::Load(const std::string& fileName) {
    if (!HasSavedData(fileName)) {
        Log::warning("Файла {} не существует", fileName);
        return std::nullopt;
    }
    return readJson(fileOf(fileName));
}

// A name that could not be loaded has no member in the result, rather than a null one.
Json SaveManager::LoadData(std::span<const char* const> filesNames) {
    Json files = Json::object();
    for (const char* name : filesNames)
        if (auto content = Load(name))
            files[name] = std::move(*content);
    return files;
}

bool SaveManager::HasSavedData(const std::string& dataName) {
    return dataFolder().exists(fileOf(dataName));
}

void SaveManager::RemoveFiles(std::span<const char* const> names) {
    Log::info("SaveManager.RemoveFiles()");
    for (const char* name : names) {
        if (HasSavedData(name)) {
            Log::info("file {} exists.", fileOf(name));
            dataFolder().remove(fileOf(name));
        } else {
            Log::info("file {} doesn't exist.", fileOf(name));
            Log::warning("Файла {} не существует", name);
        }
        // Left behind, a copy would bring back what was meant to go.
        if (IsKeptTwice(name))
            dataFolder().remove(copyOf(name));
    }
}

// With the built-in server the player's files are the only record of the player: a damaged one could not be had again
// from anywhere.
bool SaveManager::IsKeptTwice(std::string_view dataName) {
    // The comparison with a string_view is by characters, not by pointer, so names built at run
    // time match too.
    return std::ranges::find(DataType::UPLOADED, dataName) != DataType::UPLOADED.end();
}

bool SaveManager::HasCopy(const std::string& dataName) {
    return IsKeptTwice(dataName) && dataFolder().exists(copyOf(dataName));
}

std::optional<Json> SaveManager::LoadCopy(const std::string& fileName) {
    // A kind that is kept once stops here, before the folder is asked.
    if (!HasCopy(fileName))
        return std::nullopt;
    return readJson(copyOf(fileName));
}

bool SaveManager::RestoreFromCopy(const std::string& fileName, const Json& copy) {
    Log::warning("{} is damaged or missing; its copy {} takes its place", fileOf(fileName), copyOf(fileName));
    // The damaged file has to be moved before the write, which would replace it. If the move
    // fails, nothing is written and both files stay as they were; a missing file needs no move.
    if (HasSavedData(fileName) && !dataFolder().setAside(fileOf(fileName)))
        return false;
    // This writes the copy again as well, so the two end up with the same text.
    return SaveData(Json::object({{fileName, copy}}));
}

bool SaveManager::RestoreCopy(const std::string& fileName, const Json& file) {
    Log::warning("{} is damaged; {} takes its place", copyOf(fileName), fileOf(fileName));
    if (HasCopy(fileName) && !dataFolder().setAside(copyOf(fileName)))
        return false;
    // The sound file is rewritten along with its copy, in one change.
    return SaveData(Json::object({{fileName, file}}));
}

// The damaged files stay where they are until the change is made: a kill before it finds them as they were.
bool SaveManager::Rejoin(const std::string& fileName, const Json& content) {
    // Without a copy there is nothing to join, and the warning would be wrong.
    if (HasCopy(fileName)) {
        Log::warning("{} and {} are both damaged; each record is taken from the one that holds it best",
                     fileOf(fileName), copyOf(fileName));
    }
    for (const std::string& file : {fileOf(fileName), copyOf(fileName)}) {
        // Either of the two may be missing, and a missing one must not stop the repair.
        if (!dataFolder().exists(file))
            continue;
        Log::warning("{} is damaged; keeping a copy of it aside", file);
        // One failed duplicate ends the repair before the write, so no damaged file is replaced
        // without being kept.
        if (!dataFolder().copyAside(file))
            return false;
    }
    return SaveData(Json::object({{fileName, content}}));
}

// Both go together: a copy left in place would be picked up by the next load. A kind that is kept
// once has no copy, and the check for existence passes over it.
void SaveManager::SetAside(const std::string& fileName) {
    Log::warning("{} is damaged and counts as missing", fileOf(fileName));
    for (const std::string& file : {fileOf(fileName), copyOf(fileName)})
        if (dataFolder().exists(file))
            dataFolder().setAside(file);
}

void SaveManager::CopyAside(const std::string& fileName) {
    Log::warning("a part of {} cannot be read and is left out", fileOf(fileName));
    // The original stays under its name until the next save replaces it with the records that
    // could be read; the duplicate preserves the rest.
    dataFolder().copyAside(fileOf(fileName));
}

} // namespace Match3Core::Virtual::SaveManager
