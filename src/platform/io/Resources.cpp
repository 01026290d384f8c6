/*
 * Reads whole files from the data folder beside the program and caches parsed JSON by path.
 */
#include "platform/io/Resources.h"

#include <fstream>
#include <sstream>

namespace Resources {

std::filesystem::path folder() {
    static const std::filesystem::path data = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
    return data;
}

std::optional<std::string> text(const std::string& path) {
    std::ifstream file(folder() / path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

const Json& json(const std::string& path) {
    static std::map<std::string, Json> parsed;
    // A failure is cached as null too, so the file isn't tried again. Map nodes don't move, so
    // references returned earlier stay valid.
    const auto [entry, isNew] = parsed.try_emplace(path);
    if (isNew)
        entry->second = parseJson(text(path).value_or("")).value_or(nullptr);
    return entry->second;
}

} // namespace Resources
