#pragma once

#include "platform/core/Json.h"

#include <filesystem>

/// The read-only files that ship with the game, in the folder "data" beside the program: "content/..." and
/// "sounds/..." as they are in the repository, "art/..." and "levels/..." as the build makes them.
namespace Resources {

std::filesystem::path folder();

std::optional<std::string> text(const std::string& path);
/// A JSON null when the file is missing or is not JSON. A file is parsed once.
const Json& json(const std::string& path);

} // namespace Resources
